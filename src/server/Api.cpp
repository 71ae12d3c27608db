/*
 * Answers the league and player requests of the game. answer finds the route for a method and
 * path, and transact runs its handler under the lock and inside one database transaction, which is
 * committed before the JSON goes back. Handlers reject a request by throwing a Refusal, which
 * answer turns into a JSON error, while a database error is noted in m_outages and leaves as a
 * DatabaseFailure. Leagues are always looked up through the calendar at the current clock time.
 */
#include "server/Api.h"

#include "server/Names.h"

#include <fmt/chrono.h>

#include <cmath>

namespace server {
namespace {

constexpr std::string_view kGameName = "zorpvale";
constexpr std::size_t kMaxIdBytes = 128;
constexpr std::size_t kMaxNameBytes = 128;
constexpr int kTopCount = 10;

std::string formatTime(double utcSeconds) {
    // Rounding down comes before the cast, which would cut towards zero and so move times before
    // 1970 forward.
    return fmt::format("{:%Y-%m-%d %H:%M:%S}", fmt::gmtime(static_cast<std::time_t>(std::floor(utcSeconds))));
}

void checkGame(std::string_view game) {
    if (game != kGameName)
        throw Refusal("unknown game");
}

void checkGame(const Form& form) {
    checkGame(form.text("game", kMaxNameBytes));
}

std::string playerOf(const Form& form) {
    std::string player = form.text("id", kMaxIdBytes);
    if (player.empty())
        throw Refusal("id is missing");
    return player;
}

int scoreOf(const Form& form) {
    return form.integer("score", 0, kMaxScore);
}

} // namespace

struct Api::Route {
    std::string_view method;
    std::string_view path; ///< One that ends in a slash is followed by an argument.
    // Picks the kind of transaction and the outage record, so a handler that changes the database
    // needs Write.
    Access access;
    std::string (Api::*handler)(const Call&);
};

const Api::Route* Api::findRoute(std::string_view method, std::string_view path) {
    static constexpr Route kRoutes[] = {
        {"POST", "/api/leagues", Access::Write, &Api::sendScore},
        {"POST", "/api/leagues/myrank", Access::Read, &Api::myRank},
        {"GET", "/api/leagues/topten/", Access::Read, &Api::topTen},
        {"POST", "/api/leagueresult", Access::Read, &Api::leagueResult},
        {"GET", "/forceResultLeague", Access::Write, &Api::forceResult},
        {"POST", "/api/users", Access::Write, &Api::createUser},
        {"GET", "/api/users/", Access::Read, &Api::readUser},
        {"PUT", "/api/users/", Access::Write, &Api::updateUser},
    };
    for (const Route& route : kRoutes) {
        const bool takesArgument = route.path.ends_with('/');
        // Paths without a final slash must match exactly, so "/api/leagues" does not catch
        // "/api/leagues/myrank". "/api/users/" matches anything that begins with it.
        if (method == route.method && (takesArgument ? path.starts_with(route.path) : path == route.path))
            return &route;
    }
    return nullptr;
}

Api::Api(const Options& options) try
    : m_options(options),
      m_database(openDatabase(options.database)),
      m_calendar(m_database),
      m_standings(m_database),
      m_records(m_database) {
} catch (const SQLite::Exception& error) {
    // The try block around the initializers also catches failures to open the file or prepare
    // queries. The members are gone by now, so the message is built from the parameter and not
    // from m_options.
    throw std::runtime_error(
        fmt::format("cannot use the league database {}: {}", options.database.string(), error.what()));
}

std::optional<Answer> Api::answer(std::string_view method, std::string_view path, std::string_view body) {
    // Every launch of the game asks for the time, so it never queues for the database.
    if (method == "GET" && path == "/time")
        return Answer{formatTime(m_options.clock()), "text/plain"};

    const Route* route = findRoute(method, path);
    if (!route)
        return std::nullopt;
    try {
        // What follows the route's path becomes the argument: "/api/users/ann" gives "ann", and an
        // exact match gives an empty string.
        return Answer{transact(*route, {std::string(path.substr(route->path.size())), Form(body)})};
    } catch (const Refusal& refusal) {
        return Answer{jsonError(refusal.what())};
    }
}

std::string Api::transact(const Route& route, const Call& call) {
    using enum SQLite::TransactionBehavior;
    // All handlers share one connection, and a second request must not slip into the transaction
    // of the first.
    const std::scoped_lock lock(m_mutex);
    try {
        // A writing request takes SQLite's write lock at the start, so nothing another connection
        // writes can come between a handler's check and its own change.
        SQLite::Transaction transaction(m_database, route.access == Access::Write ? IMMEDIATE : DEFERRED);
        std::string json = (this->*route.handler)(call);
        // If the handler throws, this is skipped and the transaction's destructor rolls everything
        // back. A Refusal passes the catch below and does not count as an outage.
        transaction.commit();
        m_outages.succeeded(route.access);
        return json;
    } catch (const SQLite::Exception& error) {
        m_outages.failed(route.access, error.what());
        throw DatabaseFailure(error.what());
    }
}

std::string Api::sendScore(const Call& call) {
    checkGame(call.form);
    const std::string player = playerOf(call.form);
    const Run run{.name = nameForLists(call.form.text("name", kMaxNameBytes)),
                  .score = scoreOf(call.form),
                  .weapon = call.form.integer("weapon")};
    m_standings.submit(m_calendar.current(m_options.clock()), player, run);
    return jsonObject({{"result", 1}});
}

std::string Api::myRank(const Call& call) {
    checkGame(call.form);
    const int score = scoreOf(call.form);
    const LeagueId league = m_calendar.current(m_options.clock());
    if (m_standings.isEmpty(league))
        throw Refusal("league not found");
    // A player who names themselves is told the place of their run, behind those who reached the score first.
    if (call.form.has("id")) {
        if (const auto place = m_standings.placeOf(league, playerOf(call.form), score))
            return jsonObject({{"rank", *place}});
    }
    // Also reached by a player with an id for whom placeOf finds nothing, so they still get a rank
    // from the score alone.
    return jsonObject({{"rank", m_standings.countHigher(league, score)}});
}

std::string Api::topTen(const Call& call) {
    checkGame(call.pathArgument);
    std::vector<Object> rows;
    for (const Run& run : m_standings.top(m_calendar.current(m_options.clock()), kTopCount))
        // Names stored before lists were given only what they can show.
        rows.push_back({{"name", nameForLists(run.name)}, {"score", run.score}, {"weapon", run.weapon}});
    if (rows.empty())
        throw Refusal("score not found");
    return jsonArray(rows);
}

std::string Api::leagueResult(const Call& call) {
    checkGame(call.form);
    // Asks about the league that finished last, not the one being played, and passes no score.
    const auto place = m_standings.placeOf(m_calendar.lastFinished(m_options.clock()), playerOf(call.form));
    if (!place)
        throw Refusal("result not found");
    return jsonObject({{"rank", *place}});
}

std::string Api::forceResult(const Call&) {
    if (!m_options.allowForcedResult)
        throw Refusal("forced results are not allowed");
    // Later requests on the same day then play in a league whose id is one higher.
    m_calendar.forceResult(m_options.clock());
    return jsonObject({{"result", 1}});
}

std::string Api::createUser(const Call& call) {
    const std::string player = playerOf(call.form);
    const Object fields = PlayerRecords::fieldsOf(call.form);
    // The game sends this request from two places: one looks at "result" and the other at "error".
    if (m_records.exists(player))
        return jsonObject({{"result", 0}, {"error", "user already exists"}});
    // Both steps share the request's transaction, so a failed update does not leave a bare user
    // behind.
    m_records.create(player);
    m_records.update(player, fields);
    return jsonObject({{"result", 1}});
}

std::string Api::readUser(const Call& call) {
    requireUser(call.pathArgument);
    return jsonObject(m_records.read(call.pathArgument));
}

std::string Api::updateUser(const Call& call) {
    const std::string& player = call.pathArgument;
    requireUser(player);
    // The id in the form is optional, but it may not name a different player from the path.
    if (call.form.has("id") && playerOf(call.form) != player)
        throw Refusal("id differs from the address");
    const Object fields = PlayerRecords::fieldsOf(call.form);
    if (fields.empty())
        throw Refusal("nothing to update");
    m_records.update(player, fields);
    return jsonObject({{"message", "user updated"}});
}

void Api::requireUser(const std::string& player) {
    if (!m_records.exists(player))
        throw Refusal("user not found");
}

} // namespace server
