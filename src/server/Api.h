#pragma once

#include "server/Calendar.h"
#include "server/LeagueServer.h"
#include "server/Outages.h"
#include "server/PlayerRecords.h"
#include "server/Standings.h"

#include <mutex>

namespace server {

struct Answer {
    std::string body;
    const char* contentType = kJsonType;
};

/// The database failed a request; the log has been told already.
struct DatabaseFailure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The protocol of docs/server.md, apart from HTTP itself. Safe to call from several threads.
class Api {
public:
    explicit Api(const Options& options);

    /// Gives nothing when the protocol has no such request. Whatever the answer acknowledges is on the disk
    /// by then; a failure to put it there throws a DatabaseFailure.
    std::optional<Answer> answer(std::string_view method, std::string_view path, std::string_view body);

private:
    struct Call {
        std::string pathArgument;
        Form form;
    };
    struct Route;
    static const Route* findRoute(std::string_view method, std::string_view path);
    std::string transact(const Route& route, const Call& call);

    std::string sendScore(const Call& call);
    std::string myRank(const Call& call);
    std::string topTen(const Call& call);
    std::string leagueResult(const Call& call);
    std::string forceResult(const Call& call);

    std::string createUser(const Call& call);
    std::string readUser(const Call& call);
    std::string updateUser(const Call& call);
    void requireUser(const std::string& player);

    const Options m_options;
    std::mutex m_mutex; ///< Guards all that follows.
    SQLite::Database m_database;
    Calendar m_calendar;
    Standings m_standings;
    PlayerRecords m_records;
    Outages m_outages;
};

} // namespace server
