/*
 * Starts a program with the probe preloaded and reads what the probe prints, through a pipe on the
 * program's standard output. The constructor notes the time and spawns, `nextFrame` turns lines
 * into frames, and the destructor ends the program and waits for it. Memory and CPU are asked of
 * the system by process id, so they need the program still running.
 */
#include "Watched.h"

#include "Clocks.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <sstream>
#include <thread>

namespace bench {
namespace {

/// The mixer does all its work, and nobody has to hear it.
const std::vector<std::string> kUnderTheProbe{"LD_PRELOAD=" ZORP_PROBE, "SDL_AUDIODRIVER=dummy"};

// The pointers lead into `texts`, which must stay alive and unchanged while they are used. The
// null at the end is how the spawned program finds the end of the list.
std::vector<char*> pointersTo(std::vector<std::string>& texts) {
    std::vector<char*> pointers;
    pointers.reserve(texts.size() + 1);
    for (std::string& text : texts)
        pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

std::vector<std::string> environment() {
    std::vector<std::string> variables = kUnderTheProbe;
    for (char** variable = environ; *variable; ++variable)
        variables.emplace_back(*variable);
    return variables;
}

} // namespace

Watched::Watched(std::vector<std::string> command) : m_program(command.front()) {
    int ends[2];
    // Close-on-exec keeps both ends out of the child; the duplicate made below as its standard
    // output stays open.
    if (pipe2(ends, O_CLOEXEC) != 0)
        throw std::runtime_error("cannot make a pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
    auto variables = environment();

    // Taken before the spawn, so that loading the program counts towards its first frame.
    m_startedAt = wallSeconds();
    const int error = posix_spawn(&m_process, m_program.c_str(), &actions, nullptr,
                                  pointersTo(command).data(), pointersTo(variables).data());
    posix_spawn_file_actions_destroy(&actions);
    // With this copy left open, reading would never come to an end after the child has gone.
    close(ends[1]);
    if (error != 0) {
        // The destructor does not run for a constructor that throws.
        close(ends[0]);
        throw std::runtime_error(fmt::format("cannot start {}", m_program));
    }
    m_output = fdopen(ends[0], "r");
}

Watched::~Watched() {
    kill(m_process, SIGTERM);
    // Once this returns the program is gone, so the next one measured does not share the machine
    // with it. The pipe is closed only afterwards, while nobody writes to it any more.
    waitpid(m_process, nullptr, 0);
    std::fclose(m_output);
}

// Stop lines only update `m_frame`, so each frame carries the kind and name of the latest stop.
// After "stop room the village" the kind is "room" and the name "the village". Other lines are
// skipped.
Frame Watched::nextFrame() {
    for (char text[256]; std::fgets(text, sizeof text, m_output);) {
        std::istringstream line(text);
        std::string word;
        line >> word;
        if (word == "stop") {
            std::getline(line >> m_frame.kind >> std::ws, m_frame.name);
        } else if (word == "frame") {
            line >> m_frame.shownAt >> m_frame.duration >> m_frame.cpu >> m_frame.drawCalls;
            // The probe prints the monotonic clock, which all processes share: shown at 105.25
            // after a start at 100 gives 5.25.
            m_frame.shownAt -= m_startedAt;
            return m_frame;
        }
    }
    throw std::runtime_error(fmt::format("{} ended early", m_program));
}

double Watched::peakMebibytes() const {
    std::ifstream status(fmt::format("/proc/{}/status", m_process));
    for (std::string word; status >> word;) {
        // The kernel gives this peak in KiB, so 153600 becomes 150 MiB. A program that has ended
        // has no such entry.
        if (double kibibytes = 0; word == "VmHWM:" && status >> kibibytes)
            return kibibytes / 1024;
    }
    throw std::runtime_error(fmt::format("{} ended early", m_program));
}

double Watched::cpuWhileHidden() const {
    using Seconds = std::chrono::duration<double>;
    constexpr Seconds kSettling{1};
    constexpr Seconds kWatching{3};

    clockid_t clock{};
    // The clock of the whole process, which adds up its threads.
    clock_getcpuclockid(m_process, &clock);
    kill(m_process, SIGUSR1);
    // The signal only sets a flag in the probe, which hides the window after the next picture
    // shown.
    std::this_thread::sleep_for(kSettling);
    const double before = secondsOn(clock);
    std::this_thread::sleep_for(kWatching);
    // 0.03 s of CPU in the 3 s watched gives 0.01, one per cent of a core.
    return (secondsOn(clock) - before) / kWatching.count();
}

} // namespace bench
