/*
 * A small HTTP client for the tests, with helpers that build the expected answers as exact JSON
 * text. The named calls fill in a form or path and go through get or post, and bodyOf turns the
 * outcome into a string. Nothing but the URL is kept and each call opens its own connection, so
 * several threads may share one object.
 */
#pragma once

#include <fmt/format.h>
#include <httplib.h>

#include <string>

/// Speaks to a league server as the game does. Each call gives the answer's body, or nothing without one.
class LeagueClient {
public:
    explicit LeagueClient(std::string url) : m_url(std::move(url)) {}

    // Handed out by value, so a test can set compression or keep-alive on its copy without
    // touching other calls.
    httplib::Client http() const { return httplib::Client(m_url); }

    std::string get(const std::string& path) const { return bodyOf(http().Get(path)); }
    std::string post(const std::string& path, const std::string& form) const {
        return bodyOf(http().Post(path, form, kFormType));
    }
    std::string put(const std::string& path, const std::string& form) const {
        return bodyOf(http().Put(path, form, kFormType));
    }

    /// The player's id is "id-" and the name.
    std::string sendScore(const std::string& name, int score, int weapon = 0) const {
        // The name goes in as it is, so one with & or + in it must be encoded beforehand.
        return post("/api/leagues", fmt::format("id=id-{0}&name={0}&game=zorpvale&score={1}&weapon={2}", name,
                                                score, weapon));
    }
    std::string topTen() const { return get("/api/leagues/topten/zorpvale"); }
    std::string myRank(int score) const {
        return post("/api/leagues/myrank", fmt::format("game=zorpvale&score={}", score));
    }
    /// The rank of that score, asked by that player.
    std::string myRank(int score, const std::string& name) const {
        return post("/api/leagues/myrank", fmt::format("game=zorpvale&score={}&id=id-{}", score, name));
    }
    std::string leagueResult(const std::string& name) const {
        return post("/api/leagueresult", fmt::format("id=id-{}&game=zorpvale", name));
    }

    // An error status still has a body, which is returned like any other; the empty string stands
    // for no response at all.
    static std::string bodyOf(const httplib::Result& result) { return result ? result->body : ""; }

    static constexpr auto kFormType = "application/x-www-form-urlencoded";

private:
    std::string m_url;
};

inline const std::string kStored = R"({"result":1})";

// Ranks count from 0, the best run.
inline std::string rankAnswer(std::size_t rank) {
    return fmt::format(R"({{"rank":{}}})", rank);
}

inline std::string errorAnswer(std::string_view text) {
    return fmt::format(R"({{"error":"{}"}})", text);
}
