#pragma once

#include "game/core/Types.h"

#include <cstdint>
#include <ctime>

namespace zorp {

struct JsonDocument;

/// The client of the league server, and the clock that everything daily or timed goes by. An answer never
/// opens a screen: its handler leaves a value and a flag with the HUD or the arena, which poll for them.
class ServerManager : public Layer {
public:
    // Requests and answers (ServerManager.cpp)

    static ServerManager* getInstance();
    static void destroyInstance();
    bool init();
    /// The root is null when the transfer failed or the body is no JSON that we would read.
    static JsonDocument getDocument(const HttpResponse& response);

    std::string m_serverBaseUrl;
    std::string m_gameName;

private:
    static constexpr std::string_view kScorePath = "/api/leagues";

    void send(HttpMethod method, std::string_view path, std::string body, Http::Handler handler) const;
    /// Calls a member with the answer.
    Http::Handler handledBy(void (ServerManager::*handler)(const HttpResponse&));

    static Ref<ServerManager> m_mySingleton;

public:
    // The clock (ServerClock.cpp). Until the server has answered, it goes by the device.

    void getHttpTime();
    void onHttpRequestCompleted(const HttpResponse& response);
    /// Asks for the time again while it has not arrived, once in a while; called every second.
    void askAgainForTheTime();
    /// Seconds since the epoch, in the league's time zone.
    double getCurrentTime() const;
    /// Today's day of the month, by the running clock.
    int getDay() const;
    /// Today's date as yyyymmdd, by the running clock: how the save keeps a day.
    int getDate() const;
    /// The date of the league that finished last, as yyyymmdd.
    int getYesterdayDate() const;
    /// A day that the save keeps. Older saves kept the day of the month, which stands for today when it is
    /// today's, and for no day otherwise.
    int readDate(int stored) const;
    static bool isDate(int stored);
    /// Until the league's next midnight, whatever the device's time zone.
    int secondsLeftToday() const;

    static constexpr int kNoDate = -1;
    bool m_timeReceived = false;

private:
    /// Seconds since the epoch, moved into the league's time zone: the running clock, as a calendar sees it.
    std::time_t leagueSeconds() const;
    std::tm today() const;
    std::tm yesterday() const;

    static constexpr double kNeverSynced = -1;
    double m_serverTimeAtSync = kNeverSynced;
    /// The device's uptime at the start of the second that the server told: what has passed since is counted
    /// in whole seconds on a clock that the player cannot move.
    double m_localTimeAtSync = 0;
    std::tm m_today{};
    std::tm m_yesterday{};
    bool m_timeAsked = false;
    /// By the device's uptime.
    std::int64_t m_timeAnsweredAt = 0;

public:
    // The league (LeagueRequests.cpp)

    /// The player's place in the last finished league.
    void getArenaResult(const std::string& playerId);
    /// Keeps the score in the save until the server has stored it.
    void sendArenaScore(int score, int weaponIndex, const std::string& playerId, const std::string& name);
    /// Sends again the score that the server has not stored, once the clock says that its day is still on.
    /// One of an earlier day is dropped: the server would count it for today.
    void sendKeptScore();
    /// The rank that a score has today: the place of the player's own run when it has that score.
    void getArenaMyRank(int score);
    /// Today's top ten.
    void getArenaRank();

    /// Whether the result that arrived last has been paid already (LeagueRewards.cpp).
    bool isResultPaid() const;
    /// The league of the result that arrived last, by its date; the league that finished last when none has.
    int resultLeague() const;

    static void onArenaResultCompleted(const HttpResponse& response);
    static void onArenaMyRankCompleted(const HttpResponse& response);
    static void onArenaRankCompleted(const HttpResponse& response);

    /// The date of the league whose result arrived last.
    int m_resultLeague = kNoDate;

    struct TodaysScore {
        /// The best that the server has stored today; -1 before the first.
        int counted = -1;
        /// A better one waits to be sent.
        bool waiting = false;
    };
    static TodaysScore todaysScore();

    /// The most of a name that the server takes.
    static std::string nameForLeague(std::string_view name);

    /// A run's score, and the date of the league in which it was played.
    struct Score {
        int day = 0;
        int kills = 0;
        int weapon = 0;
    };

private:
    void postScore(const Score& score, const std::string& playerId, const std::string& name, bool isTheRuns);
    void onSendScoreCompleted(const HttpResponse& response, const Score& score, bool isTheRuns);

    bool m_keptScoreUnderway = false;

public:
    // Dormant: nothing in play reaches these (dormant/).

    int getMonth() const { return today().tm_mon + 1; }
    int getYear() const { return today().tm_year + kFirstCalendarYear; }
    int getYesterdayDay() const { return yesterday().tm_mday; }
    int getYesterdayMonth() const { return yesterday().tm_mon + 1; }
    int getYesterdayYear() const { return yesterday().tm_year + kFirstCalendarYear; }
    void onUserLoadStarted() {}
    void onUserLoadCompleted();

    /// Compares the player's record with the local progress, and creates the record when there is none.
    void checkID(const std::string& playerId);
    void createID(const std::string& playerId);
    void getUserInfo(const std::string& playerId);
    void setUserInfo(std::string body);
    void updateMessageBox(const std::string& playerId, const std::string& text);
    /// Clears the saved flag of that key once the server has the data.
    void updatePlayerData(std::string body, const std::string& syncKey = {});
    void forceResultLeague();
    /// Uploads one changed field of the record in each period.
    void update(float dt);

    std::string m_playerId;
    std::string m_pendingSyncKey;
    float m_uploadCountdown = 5;
    float m_uploadInterval = 5;
    bool m_timeRetryPending = false;
    float m_timeRetryElapsed = 0;

private:
    static constexpr int kFirstCalendarYear = 1900;

    void onCheckIDCompleted(const HttpResponse& response);
    static void onCreateIDCompleted(const HttpResponse& response);
    static void onGetUserInfoCompleted(const HttpResponse& response);
    static void onSetUserCompleted(const HttpResponse& response);
    static void onUpdateMessageBox(const HttpResponse& response);
    static void onUpdatePlayerData(const HttpResponse& response, const std::string& syncKey);
    void uploadFirstChangedField();
};

inline ServerManager& leagueClient() {
    return *ServerManager::getInstance();
}

} // namespace zorp
