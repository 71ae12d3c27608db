/*
 * Runs the built game and its driver as separate processes, through a shell, and judges them by
 * exit status, output and files. The fixture gives each test a folder of its own, where run()
 * keeps the input, the output and the errors of the latest command. Longer scenarios are written
 * there as shell scripts and started through run() as well. Relative paths in the commands
 * therefore refer to that folder.
 */
#include "engine/Engine.h"
#include "support/Required.h"
#include "support/TempFolder.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <regex>
#include <sstream>
#include <sys/wait.h>

namespace {

using testing::HasSubstr;

class CommandLineTest : public testing::Test {
protected:
    // The status is -1 when the shell did not exit normally. Otherwise it is the shell's exit
    // code, which comes from the command if the steps before it succeeded.
    struct Outcome {
        int status;
        std::string output;
        std::string errors;
    };

    /// In the test's own folder, and with no display.
    Outcome run(const std::string& command, std::string_view input = {}) {
        m_folder.write("in", input);
        // The display variables are unset before the command, so a command that begins with its
        // own assignment, such as SDL_VIDEODRIVER=x11, still gets it. The redirections bind to the
        // command alone, and each run replaces the files of the one before.
        const int status = std::system(
            fmt::format("cd '{}' && unset DISPLAY WAYLAND_DISPLAY XDG_RUNTIME_DIR SDL_VIDEODRIVER && "
                        "export SDL_AUDIODRIVER=dummy && {} <in >out 2>errors",
                        m_folder.path().string(), command)
                .c_str());
        return {WIFEXITED(status) ? WEXITSTATUS(status) : -1,
                required(engine::readFile(m_folder.path() / "out"), "the output"),
                required(engine::readFile(m_folder.path() / "errors"), "the errors")};
    }

    // The inner quotes keep a path with spaces as one shell word, and the space at the end lets
    // flags be appended directly.
    static inline const std::string kGame = "'" ZORP_GAME_PROGRAM "' ";
    static inline const std::string kDriver = "'" ZORP_DRIVE_PROGRAM "' ";
    TempFolder m_folder;
};

TEST_F(CommandLineTest, AFailureToStartIsExplained) {
    // Stays open until the test ends, so the programs find the folder busy held by another
    // process.
    const engine::Store inUse(m_folder.path() / "busy");
    // A plain file, so that file/save cannot be made as a folder.
    m_folder.write("file", "");
    const std::pair<std::string, const char*> cases[] = {
        {kGame + "--fly", "--fly"},
        {kGame + "--language fr", "--language"},
        {kGame + "--window 750", "750x1334"},
        {kGame + "--window 0x0", "750x1334"},
        {kGame + "--server league.example", "http://"},
        {kGame + "--save-dir save --assets nowhere", "no assets folder at nowhere"},
        {kGame + "--save-dir file/save", "cannot use the save folder file/save"},
        {kGame + "--save-dir busy", "already running"},
        {"SDL_VIDEODRIVER=x11 " + kGame + "--save-dir save", "cannot open a window"},
        {kDriver, "--save-dir is required"},
        {kDriver + "--save-dir busy", "already running"},
    };
    for (const auto& [command, explanation] : cases) {
        const Outcome outcome = run(command);
        // Must be above zero rather than just not zero, which also rules out the -1 of an abnormal
        // end.
        EXPECT_GT(outcome.status, 0) << command;
        EXPECT_THAT(outcome.errors, HasSubstr(explanation)) << command;
    }
}

TEST_F(CommandLineTest, ARefusalToStartIsAlsoShownInAWindowUntilItIsDismissed) {
    const engine::Store inUse(m_folder.path() / "busy");
    m_folder.write("file", "");
    // What the window's libraries keep would count as the game's leak.
    m_folder.write("refuse", R"sh(
        export ASAN_OPTIONS=detect_leaks=0
        Xvfb -displayfd 3 -nolisten tcp 3>display 2>/dev/null & server=$!
        timeout 20 sh -c 'until [ -s display ]; do sleep 0.1; done'
        export DISPLAY=:$(cat display)
        timeout 60 "$@" 2>refused & game=$!
        # The game's own window, of the class zorpvale, is not the one that explains.
        timeout 20 sh -c 'until xwininfo -root -tree | grep "\"Zorp Vale\"" | grep -v "(\"zorpvale\"" >window
            do sleep 0.1; done'
        kill -0 $game && echo waiting >>window
        xdotool key --window "$(awk '{ print $1; exit }' window)" Return 2>/dev/null
        wait $game; status=$?
        kill $server
        exit $status)sh");
    const std::pair<const char*, const char*> cases[] = {
        {"--save-dir busy", "the game is already running with this save"},
        {"--save-dir file/save", "cannot use the save folder file/save"},
        // In play: the opening's map is missing, and so is the village that stands in for it.
        {"--save-dir save --assets empty", "The village's map cannot be loaded"},
    };
    // The folder exists but holds no maps, so the start gets past the check for an assets folder
    // and fails later, in play.
    std::filesystem::create_directory(m_folder.path() / "empty");
    for (const auto& [flags, explanation] : cases) {
        // The script receives the game and its flags as "$@", sends the game's errors to refused
        // and exits with the game's status. A window that is not dismissed would make timeout give
        // 124 instead of 1.
        const Outcome outcome = run(fmt::format("sh refuse {}{}", kGame, flags));
        EXPECT_EQ(outcome.status, 1) << flags;
        EXPECT_THAT(required(engine::readFile(m_folder.path() / "refused"), "the errors"),
                    HasSubstr(explanation));
        // The script adds this word only if the process is still alive once the window has been
        // found, and before it presses Return.
        EXPECT_THAT(required(engine::readFile(m_folder.path() / "window"), "the windows"),
                    HasSubstr("waiting"))
            << "the game ended before its explanation was seen: " << flags;
    }
}

TEST_F(CommandLineTest, TheHelpAndTheReadmeGiveTheSameDefaults) {
    const std::string help = run(kGame + "--help").output;
    std::istringstream readme(required(engine::readFile(ZORP_CONTENT_DIR "/../README.md"), "the README"));
    const std::regex flag("`(--[a-z-]+)");
    int defaults = 0;
    // The rows of the table of flags: | `--flag VALUE` | meaning | default |
    for (std::string row; std::getline(readme, row);) {
        if (!row.starts_with("| `--"))
            continue;
        // Starts after the opening bar and splits at the others, leaving out backticks. A bar
        // after a backslash stays in its cell. The closing bar adds an empty cell, so three
        // columns give four cells, with the default in cells[2].
        std::vector<std::string> cells{""};
        for (std::size_t at = 1; at < row.size(); ++at) {
            if (row[at] == '|' && row[at - 1] != '\\')
                cells.emplace_back();
            else if (row[at] != '`')
                cells.back() += row[at];
        }
        ASSERT_EQ(cells.size(), 4U) << row;
        const std::string byDefault = std::regex_replace(cells[2], std::regex("^ +| +$"), "");
        if (byDefault.empty())
            continue;
        // Taken from the raw row because the pattern needs the backticks that the cells have lost.
        // A row may name several flags, and each of them must show the row's default.
        const std::string flags = row.substr(0, row.find(" | "));
        for (std::sregex_iterator name(flags.begin(), flags.end(), flag), end; name != end;
             ++name, ++defaults) {
            // A flag's lines reach to the next flag.
            const std::regex lines(fmt::format("\n  {}[ =][^]*?(?=\n  -|$)", (*name)[1].str()));
            std::smatch shown;
            ASSERT_TRUE(std::regex_search(help, shown, lines)) << (*name)[1] << " is not in the help";
            // The help may wrap a default over two lines, so runs of white space become one space
            // before the comparison.
            const std::string words = std::regex_replace(shown.str(), std::regex("\\s+"), " ");
            EXPECT_THAT(words, HasSubstr(fmt::format("(default: {})", byDefault)));
        }
    }
    // Keeps the test from passing when no row was recognised. A row with two flags counts twice,
    // and the number must follow the table when a default is added or removed.
    EXPECT_EQ(defaults, 8);
    EXPECT_THAT(help, testing::Not(HasSubstr("chosen in the game")));
}

TEST_F(CommandLineTest, TheInstalledGameRunsWhereverItIsMoved) {
    // Naming the component spares the manifest of a real installation from this build.
    const Outcome installed = run("'" ZORP_CMAKE_PROGRAM "' --install '" ZORP_BUILD_DIR
                                  "' --component Unspecified --prefix \"$PWD/first\"");
    ASSERT_EQ(installed.status, 0) << installed.errors;
    const auto prefix = m_folder.path() / "moved here";
    // After the move, a path fixed to the first prefix would lead nowhere, and the space in the
    // new name tests quoting as well.
    std::filesystem::rename(m_folder.path() / "first", prefix);

    EXPECT_THAT(engine::readFile(prefix / "share/applications/zorpvale.desktop").value_or(""),
                testing::AllOf(HasSubstr("\nExec=zorpvale\n"), HasSubstr("\nIcon=zorpvale\n")));
    EXPECT_TRUE(exists(prefix / "share/icons/hicolor/256x256/apps/zorpvale.png"));

    // The graphics driver is unloaded on the way out, and what it kept would count as the game's leak.
    m_folder.write("play", R"(
        export ASAN_OPTIONS=detect_leaks=0
        PATH="$PWD/moved here/bin:$PATH" SDL_VIDEODRIVER=offscreen zorpvale --save-dir save --verbose 2>log &
        timeout 60 sh -c 'until grep -qs -e "the scene is running" -e ^zorpvale: log; do sleep 0.1; done'
        kill $! && wait $!)");
    // The script's last step fails if the game has already ended, and otherwise gives the game's
    // own status after the signal. Zero therefore means that it was running and left in good
    // order. A log line starting with zorpvale: also ends the wait.
    EXPECT_EQ(run("sh play").status, 0);
    EXPECT_THAT(required(engine::readFile(m_folder.path() / "log"), "the log"),
                testing::AllOf(HasSubstr("the scene is running"), testing::Not(HasSubstr("error:"))));
}

TEST_F(CommandLineTest, TheDriverAnswersEachLineAndKeepsItsSave) {
    // The last command has no line break and must still be answered. The unknown one is refused
    // without stopping the commands after it or changing the exit status.
    const Outcome first = run(kDriver + "--save-dir save --verbose", "set coinCount 12\nlaunch\nfly\nwait 1");
    EXPECT_EQ(first.status, 0);
    EXPECT_EQ(first.output, R"({"ok":true}
{"ok":true}
{"ok":false,"error":"there is no command fly"}
{"ok":true}
)");
    // A second process reads the value, so it must have reached the save folder before the first
    // one ended.
    EXPECT_EQ(run(kDriver + "--save-dir save", "get coinCount\n").output, "{\"ok\":true,\"value\":12}\n");
}

} // namespace
