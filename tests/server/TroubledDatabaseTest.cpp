/*
 * Runs the real server program on databases that are damaged, read-only or out of space, and
 * checks its exit status, its answers and its log. `Program` starts the process and reads the
 * address from its standard output; the test then talks to it over HTTP, calls `stop`, and only
 * then reads the log. The refusal tests fill one league and spoil copies of it, while the
 * full-disk test begins with a new file and changes the limits of the running process.
 */
#include "server/Api.h"
#include "server/LeagueClient.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>

#include <linux/capability.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <csignal>
#include <fstream>
#include <random>

namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

/// A run of zorpvale-server with its log in a pipe, which the test ends. Root may write whatever it likes, so
/// there the server runs without that right: it has only what a file's or folder's owner has.
class Program {
public:
    // Returns once the server has printed a whole line or closed its output. A server that exits
    // early ends the read loop too, so a refusal leaves the address empty instead of hanging the
    // test.
    explicit Program(const std::filesystem::path& database) {
        int output[2];
        int log[2];
        if (pipe(output) != 0 || pipe(log) != 0)
            throw std::runtime_error("cannot make a pipe");
        m_pid = fork();
        if (m_pid == 0) {
            dup2(output[1], STDOUT_FILENO);
            dup2(log[1], STDERR_FILENO);
            // Dropping the rights from the bounding set is enough, since root's capabilities are
            // worked out afresh from that set at `execl`.
            if (geteuid() == 0) {
                for (const int right : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH}) {
                    if (prctl(PR_CAPBSET_DROP, right, 0, 0, 0) != 0)
                        _exit(2);
                }
            }
            // This returns only when it fails. The statuses 2 and 3 differ from the 1 that a
            // refusal must give, so a failed launch cannot pass for one.
            execl(ZORP_SERVER_PROGRAM, ZORP_SERVER_PROGRAM, "--db", database.c_str(), nullptr);
            _exit(3);
        }
        // The parent's write ends must be closed, or the reads here and in `log` would never see
        // the end of the pipe.
        close(output[1]);
        close(log[1]);
        m_log = log[0];
        for (char letter = 0; read(output[0], &letter, 1) == 1 && letter != '\n';)
            m_url += letter;
        close(output[0]);
    }
    Program(const Program&) = delete;
    ~Program() {
        if (m_pid > 0)
            stop();
        close(m_log);
    }

    /// Empty when it did not start.
    const std::string& url() const { return m_url; }
    pid_t pid() const { return m_pid; }

    /// Ends it with SIGTERM unless it has ended; gives its exit status, or -1 when a signal ended it.
    int stop() {
        // A process that has already exited keeps its status until `waitpid`, so the signal does
        // it no harm and the status is still found. Call this once: it leaves `m_pid` at 0, which
        // tells the destructor that nothing is left to stop, but which `kill` would take for the
        // test's own process group.
        int status = 0;
        kill(m_pid, SIGTERM);
        waitpid(std::exchange(m_pid, 0), &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    /// What it wrote on standard error, line by line; after `stop`.
    std::vector<std::string> log() const {
        // Reads to the end of the pipe, so it would block while the server still runs, and a
        // second call would find nothing.
        std::string text;
        char bytes[4096];
        for (ssize_t count; (count = read(m_log, bytes, sizeof bytes)) > 0;)
            text.append(bytes, static_cast<std::size_t>(count));
        std::vector<std::string> lines;
        // Each attempt adds a string before reading into it, so the failed last one leaves an
        // extra empty string: "a\nb\n" gives a, b and an empty one, which is then removed.
        for (std::istringstream stream(text); std::getline(stream, lines.emplace_back());)
            ;
        lines.pop_back();
        return lines;
    }

private:
    pid_t m_pid = 0;
    int m_log = -1;
    std::string m_url;
};

class TroubledDatabase : public testing::Test {
protected:
    const std::filesystem::path& file() const { return m_file; }

    /// A league of some 4 MB, whose last scores went through the server.
    void fillLeague() {
        constexpr int kPlayers = 24000;
        constexpr double kLeagueTime = 1772722800;
        {
            // One transaction holds all the scores, and the end of the block closes this
            // connection before the server opens the file. The generator has its default seed, so
            // the scores are the same on every run.
            auto database = server::openDatabase(m_file);
            SQLite::Transaction transaction(database);
            server::Standings standings(database);
            const auto league = server::Calendar(database).current(kLeagueTime);
            std::minstd_rand random;
            for (int player = 0; player < kPlayers; ++player)
                standings.submit(league, fmt::format("{:032x}", player),
                                 {"Zorp", static_cast<int>(random() % 100), 1});
            transaction.commit();
        }
        Program server(m_file);
        for (const char* name : {"Ann", "Bo"})
            ASSERT_EQ(LeagueClient(server.url()).sendScore(name, 3), kStored);
        ASSERT_EQ(server.stop(), 0);
    }

    /// Starting on it fails with exit status 1, before the address is printed, and says why.
    static void expectRefusal(const std::filesystem::path& database, const auto& why) {
        // The constructor has waited for the output to end, so `stop` here mostly collects the
        // exit status. Exactly one log line is allowed.
        Program server(database);
        EXPECT_THAT(server.url(), IsEmpty());
        EXPECT_EQ(server.stop(), 1);
        const auto log = server.log();
        ASSERT_THAT(log, SizeIs(1));
        EXPECT_THAT(log.front(), AllOf(HasSubstr(database.string()), why));
    }

    TempFolder m_folder;
    std::filesystem::path m_file = m_folder.path() / "league.db";
};

// Opening for both reading and writing keeps the rest of the file; for writing alone it would be
// emptied first.
void overwrite(const std::filesystem::path& file, std::streamoff at, const std::string& bytes) {
    std::fstream(file, std::ios::in | std::ios::out | std::ios::binary)
        .seekp(at)
        .write(bytes.data(), std::ssize(bytes));
}

TEST_F(TroubledDatabase, ADamagedLeagueIsRefusedAtStartWithWhatToDo) {
    constexpr std::streamoff kPage = 4096;
    // The fixed seed makes the same noise on every run.
    std::independent_bits_engine<std::mt19937, CHAR_BIT, unsigned char> random(22);
    std::string noise(16, '\0');
    std::ranges::generate(noise, random);
    const struct {
        const char* damage;
        std::streamoff at;
        std::string bytes;
    } cases[] = {
        {"the second page zeroed", kPage, std::string(kPage, '\0')},
        {"sixteen random bytes inside a page", 517 * kPage + 1800, noise},
    };
    // The second case writes at 517 * 4096 + 1800 = 2119432, so the league must be larger than 2
    // MB for the damage to fall inside it.
    fillLeague();
    for (const auto& [damage, at, bytes] : cases) {
        SCOPED_TRACE(damage);
        const auto damaged = m_folder.path() / fmt::format("{}.db", damage);
        std::filesystem::copy_file(file(), damaged);
        overwrite(damaged, at, bytes);
        expectRefusal(damaged,
                      AllOf(HasSubstr("is damaged"), HasSubstr("backup"), HasSubstr("move it away")));
    }
}

TEST_F(TroubledDatabase, ALeagueThatCannotBeWrittenIsRefusedAtStartWithTheCause) {
    using enum std::filesystem::perms;
    fillLeague();
    const auto readOnly = m_folder.path() / "read-only.db";
    std::filesystem::copy_file(file(), readOnly);
    std::filesystem::permissions(readOnly, owner_read);
    expectRefusal(readOnly, HasSubstr("the file is read-only"));

    const auto lockedFolder = m_folder.path() / "locked";
    std::filesystem::create_directory(lockedFolder);
    std::filesystem::copy_file(file(), lockedFolder / "league.db");
    // The server can still enter the folder and open league.db, but cannot create a file there, as
    // SQLite must for its journal. new.db covers a database that does not exist yet.
    std::filesystem::permissions(lockedFolder, owner_read | owner_exec);
    for (const char* name : {"league.db", "new.db"}) {
        SCOPED_TRACE(name);
        expectRefusal(lockedFolder / name,
                      HasSubstr(fmt::format("the folder {} is read-only", lockedFolder.string())));
    }
}

TEST_F(TroubledDatabase, AFullDiskIsLoggedOnceAndAgainWhenItMends) {
    constexpr int kRefusedScores = 50;
    // A write beyond the size limit is refused as on a full disk, and not by this signal.
    std::signal(SIGXFSZ, SIG_IGN);
    // Started only after the signal is ignored, because fork and exec hand that setting on to the
    // server.
    Program server(file());
    const LeagueClient players(server.url());
    ASSERT_EQ(players.sendScore("Ann", 1), kStored);

    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    // Only the soft limit drops to 0. The hard limit stays, so the old value can be put back
    // without special rights. Pipes have no size limit, so the log still gets through.
    const rlimit full{0, limit.rlim_max};
    ASSERT_EQ(prlimit(server.pid(), RLIMIT_FSIZE, &full, nullptr), 0);
    for (int run = 0; run < kRefusedScores; ++run)
        ASSERT_EQ(players.sendScore(fmt::format("p{}", run), 2), errorAnswer("server error"));
    // Reading still works, and says nothing of the disk.
    EXPECT_EQ(players.myRank(0), rankAnswer(1));
    ASSERT_EQ(prlimit(server.pid(), RLIMIT_FSIZE, &limit, nullptr), 0);
    EXPECT_EQ(players.sendScore("Bo", 3), kStored);
    EXPECT_EQ(players.sendScore("Cy", 4), kStored);
    // The rank went from 1 with Ann alone to 3 with Bo and Cy, so none of the 50 refused scores
    // was stored.
    EXPECT_EQ(players.myRank(0), rankAnswer(3));

    EXPECT_EQ(server.stop(), 0);
    const auto log = server.log();
    ASSERT_THAT(log, SizeIs(2));
    EXPECT_THAT(log[0], HasSubstr("cannot write to the league database"));
    EXPECT_THAT(log[1], HasSubstr(fmt::format("works again, after {} refused requests", kRefusedScores)));
}

} // namespace
