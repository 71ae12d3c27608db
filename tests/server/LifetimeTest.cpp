/*
 * Starting, stopping and failing are tested here. Where a signal is involved, the real program
 * runs as a child process, since a kill would otherwise end the tests too; the other tests use the
 * fixture's server inside this process. Losses are checked by restarting the fixture's server on
 * the database that the killed program left behind.
 */
#include "server/ServerFixture.h"
#include "support/ServerSpawn.h"

#include <SQLiteCpp/SQLiteCpp.h>

#include <csignal>
#include <future>
#include <sys/wait.h>

namespace {

using Lifetime = ServerFixture;
using testing::HasSubstr;
using testing::ThrowsMessage;

/// zorpvale-server, running until it is sent a signal.
class ServerProcess {
public:
    explicit ServerProcess(const std::filesystem::path& database) {
        // The list must end in a null pointer, as for exec. spawnServer gives the process id and
        // fills in the URL.
        const char* arguments[] = {ZORP_SERVER_PROGRAM, "--db", database.c_str(), nullptr};
        m_pid = spawnServer(arguments, environ, m_url);
    }
    // A copy would stop the same process a second time.
    ServerProcess(const ServerProcess&) = delete;
    ~ServerProcess() {
        // Zero means already stopped. It must not reach kill, which would then signal the test's
        // own process group.
        if (m_pid != 0)
            stop(SIGKILL);
    }

    const std::string& url() const { return m_url; }

    /// Gives the wait status, which is 0 after a clean exit.
    int stop(int signal) {
        int status = -1;
        kill(m_pid, signal);
        // The id is cleared as the process is waited for, so the destructor does nothing
        // afterwards. Waiting also keeps the dead child from staying behind as a zombie.
        waitpid(std::exchange(m_pid, 0), &status, 0);
        return status;
    }

private:
    pid_t m_pid = 0;
    std::string m_url;
};

TEST_F(Lifetime, AServerKilledInARushLosesNoAcknowledgedScore) {
    constexpr int kSenders = 6;
    constexpr int kScoresBeforeTheKill = 100;
    // A database of its own, as the fixture's server is running on the other. The later restart
    // opens this one.
    options.database = folder.path() / "killed.db";
    ServerProcess process(options.database);
    const LeagueClient players(process.url());

    std::atomic<int> acknowledgedCount = 0;
    const auto sendUntilKilled = [&](int sender) {
        std::vector<std::string> acknowledged;
        for (int run = 0;; ++run) {
            const std::string name = fmt::format("p{}-{}", sender, run);
            // Any other answer, including none, means that the server is gone. That score was not
            // acknowledged, so it is not listed and may be missing.
            if (players.sendScore(name, run % 10) != kStored)
                return acknowledged;
            acknowledged.push_back(name);
            // The counter is atomic and passes 100 once, so exactly one thread stops the process.
            // The others may still collect a few acknowledgements, so there can be more than 100
            // names.
            if (++acknowledgedCount == kScoresBeforeTheKill)
                process.stop(SIGKILL);
        }
    };
    const double began = server::systemTime();
    std::vector<std::future<std::vector<std::string>>> senders;
    senders.reserve(kSenders);
    for (int sender = 0; sender < kSenders; ++sender)
        senders.push_back(std::async(std::launch::async, sendUntilKilled, sender));
    std::vector<std::string> names;
    for (auto& sender : senders)
        std::ranges::copy(sender.get(), std::back_inserter(names));
    const double ended = server::systemTime();
    ASSERT_GE(names.size(), std::size_t{kScoresBeforeTheKill});

    // The process ran by the real clock, so a league may have ended in the middle of the rush.
    restart();
    // A day after each moment, its league is yesterday's and gives results. Names found are struck
    // off, so whatever remains was acknowledged but lost. If both moments fall in the same league,
    // the second round finds nothing new.
    for (const double moment : {began, ended}) {
        now = moment + kDay;
        std::erase_if(names,
                      [&](const auto& name) { return client.leagueResult(name).starts_with(R"({"rank")"); });
    }
    EXPECT_THAT(names, testing::IsEmpty());
}

TEST_F(Lifetime, TheProgramPrintsALoopbackAddressAndStopsCleanlyOnSigterm) {
    ServerProcess process(folder.path() / "stopped.db");
    EXPECT_THAT(process.url(), testing::MatchesRegex(R"(http://127\.0\.0\.1:[0-9]+)"));
    EXPECT_EQ(LeagueClient(process.url()).sendScore("Ann", 5), kStored);

    EXPECT_EQ(process.stop(SIGTERM), 0);
    // SQLite removes its write-ahead log when the last connection closes properly, so a file left
    // here would mean that the database was not closed.
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "stopped.db-wal"));
}

TEST_F(Lifetime, AScoreThatCannotBeStoredIsNotAcknowledgedAndLeavesNoTrace) {
    client.sendScore("Ann", 5);
    SQLite::Database database(options.database.string(), SQLite::OPEN_READWRITE);
    // RAISE(FAIL) stops the statement but undoes nothing that came before it, so the server has to
    // take back its own earlier changes.
    database.exec("CREATE TRIGGER fail BEFORE INSERT ON entries BEGIN SELECT RAISE(FAIL, 'disk full'); END");
    EXPECT_EQ(client.sendScore("Ann", 9), errorAnswer("server error"));
    // One score above 0: Ann's 5 is still there after the failed 9.
    EXPECT_EQ(client.myRank(0), rankAnswer(1));

    database.exec("DROP TRIGGER fail");
    // The failure must not leave the running server stuck, so the same score is accepted once the
    // trigger is gone.
    EXPECT_EQ(client.sendScore("Ann", 9), kStored);
}

TEST_F(Lifetime, StopsAtOnceEvenWhenJustStartedOrWithAClientThatWouldStayConnected) {
    // Each restart stops a server that has barely begun to run.
    for (int launch = 0; launch < 20; ++launch)
        restart();
    auto lingering = client.http();
    lingering.set_keep_alive(true);
    // After this answer the connection stays open, and lingering holds it until the end of the
    // test.
    ASSERT_TRUE(lingering.Get("/time"));

    const double began = server::systemTime();
    running.reset();
    EXPECT_LT(server::systemTime() - began, 1.5);
}

TEST_F(Lifetime, SaysWhyItCannotStart) {
    const std::string url = running->url();
    // The fixture's server is listening on this port, so a second one cannot.
    const int takenPort = std::stoi(url.substr(url.rfind(':') + 1));
    const auto foreign = folder.path() / "foreign.db";
    // The temporary connection closes at the end of the statement and leaves a valid SQLite file
    // with a table that is not the server's.
    SQLite::Database(foreign.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE)
        .exec("CREATE TABLE t (x)");

    // Each case has one thing wrong: a port in use, a folder that does not exist, a text file, and
    // a foreign database. The expected words are the part of the message that tells them apart.
    const std::pair<server::Options, std::string> cases[] = {
        {{.database = folder.path() / "second.db", .port = takenPort}, "cannot listen on 127.0.0.1"},
        {{.database = folder.path() / "absent/league.db"}, "absent/league.db"},
        {{.database = folder.write("notes.txt", std::string(200, 'x'))}, "not a database"},
        {{.database = foreign}, "another program"},
    };
    for (const auto& failure : cases) {
        EXPECT_THAT([&] { server::LeagueServer{failure.first}; },
                    ThrowsMessage<std::runtime_error>(HasSubstr(failure.second)));
    }
}

} // namespace
