/*
 * Tests the league from both ends: the server's handling of requests and the game's reading of
 * answers. answersTo() plays a conversation to a new server, and readAsTheGameDoes() puts one body
 * through the game's readers. The answer target takes its seeds from the server's answers, while
 * the request target feeds conversations in and demands that the game understands what comes back.
 */
#include "engine/text/Utf8.h"
#include "fuzz/Target.h"
#include "game/arena/Answers.h"
#include "server/Api.h"

#include <algorithm>
#include <sstream>

namespace fuzz {
namespace {

/// A line for each request: its method, its path and its body.
constexpr const char* kConversations[] = {
    "GET /time",
    "GET /api/leagues/topten/zorpvale",
    "POST /api/leagues id=a&name=%EC%A1%B0+Zorp&game=zorpvale&score=120&weapon=3\n"
    "POST /api/leagues id=b&name=Sam&game=zorpvale&score=99&weapon=0\n"
    "POST /api/leagues/myrank game=zorpvale&score=100\n"
    "GET /api/leagues/topten/zorpvale\n"
    "GET /forceResultLeague\n"
    "POST /api/leagueresult id=a&game=zorpvale",
    "POST /api/users id=a&level=3&exp=10&gem=5&gold=70&equipment=0%2C1%2C0%2C0&current_quest=-1\n"
    "PUT /api/users/a id=a&messageBox=gem%2C5\n"
    "GET /api/users/a",
};

/// What a new server answers to a conversation. Each gets its own, so that a finding can be repeated.
Inputs answersTo(std::string_view conversation) {
    constexpr double kSomeDay = 1'800'000'000;
    // The database lives in memory and the clock stands still, so neither earlier conversations
    // nor the time of day change an answer. Requests within one conversation share this server, so
    // a list can show the scores posted before it.
    server::Api api({.database = ":memory:", .allowForcedResult = true, .clock = [] { return kSomeDay; }});
    Inputs answers;
    std::istringstream lines{std::string(conversation)};
    for (std::string line; std::getline(lines, line);) {
        std::string method, path, body;
        // Splits at white space, so a missing part stays empty: "GET /time" has no body. Anything
        // after the third word is ignored.
        std::istringstream(line) >> method >> path >> body;
        if (const auto answer = api.answer(method, path, body))
            answers.push_back(answer->body);
    }
    return answers;
}

// Text is well formed when wellFormedUtf8() gives it back unchanged.
bool isWellFormed(std::string_view text) {
    return engine::wellFormedUtf8(text) == text;
}

/// Puts a body through every reader that the game has for answers; false when none can use it.
bool readAsTheGameDoes(std::string_view body) {
    const zorp::JsonDocument answer = zorp::parseAnswer(body);
    bool understood = zorp::readTime(body).has_value();
    // The |= operator does not short-circuit, so the later readers still run after one has
    // succeeded.
    understood |= zorp::readError(answer).has_value();
    for (const char* member : {"result", "rank", "level", "exp", "gold", "gem"})
        understood |= zorp::readInt(answer, member).has_value();
    for (const char* member : {"message", "messageBox"})
        understood |= zorp::readText(answer, member).has_value();

    const auto standings = zorp::readStandings(answer);
    for (const zorp::Standing& standing : standings.value_or(std::vector<zorp::Standing>{}))
        require(isWellFormed(standing.name) && standing.name.find('\n') == std::string::npos,
                "a name is one line of well-formed text");
    // An empty list of standings counts as understood, because the optional holds a value even
    // when the vector is empty.
    return understood || standings;
}

class AnswerTarget : public Target {
    Inputs seeds() const override {
        // The rank makes this body acceptable, while the odd member takes the parser through
        // nesting, exponents and escapes.
        Inputs answers{R"({"rank": 1, "odd": [null, true, -1.5e-300, 1E+30, "\u00e9\ud83d\ude00\n"]})"};
        for (const char* conversation : kConversations)
            std::ranges::move(answersTo(conversation), std::back_inserter(answers));
        return answers;
    }

    bool feed(std::string_view input) override { return readAsTheGameDoes(input); }
};

class RequestTarget : public Target {
    Inputs seeds() const override { return {std::begin(kConversations), std::end(kConversations)}; }

    bool feed(std::string_view input) override {
        const Inputs answers = answersTo(input);
        for (const std::string& answer : answers)
            require(isWellFormed(answer) && readAsTheGameDoes(answer), "the game understands every answer");
        // A conversation is turned down only when none of its lines got an answer.
        return !answers.empty();
    }
};

} // namespace

std::unique_ptr<Target> answerTarget() {
    return std::make_unique<AnswerTarget>();
}

std::unique_ptr<Target> requestTarget() {
    return std::make_unique<RequestTarget>();
}

} // namespace fuzz
