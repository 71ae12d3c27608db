#pragma once

#include <sys/types.h>

#include <cstdio>
#include <string>
#include <vector>

namespace bench {

/// What the probe tells of a frame. Times are in seconds.
struct Frame {
    /// Since the program was started.
    double shownAt = 0;
    /// From waking up until the picture was shown, with all waiting for the graphics driver.
    double duration = 0;
    /// The main thread's, since the frame before.
    double cpu = 0;
    int drawCalls = 0;
    /// Of the tour's latest stop.
    std::string kind;
    std::string name;
};

/// A program that runs under the probe for as long as this lives. Failures throw `std::runtime_error`.
class Watched {
public:
    explicit Watched(std::vector<std::string> command);
    ~Watched();
    Watched(const Watched&) = delete;
    Watched& operator=(const Watched&) = delete;

    /// Waits for it.
    Frame nextFrame();
    /// The most that has been resident so far.
    double peakMebibytes() const;
    /// Hides the window, and gives the share of one core that all threads together then use.
    double cpuWhileHidden() const;

private:
    std::string m_program;
    double m_startedAt = 0;
    pid_t m_process = 0;
    std::FILE* m_output = nullptr;
    Frame m_frame;
};

} // namespace bench
