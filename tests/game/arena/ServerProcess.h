#pragma once

#include <filesystem>
#include <string>

#include <sys/types.h>

/// A zorpvale-server of the test's own, on a loopback port, whose calendar can be set: it keeps running
/// from the time it was given, as a real one would. It is stopped when it goes out of scope.
class ServerProcess {
public:
    /// Port 0 takes any free one.
    explicit ServerProcess(const std::filesystem::path& database, int port = 0);
    ServerProcess(const ServerProcess&) = delete;
    ServerProcess& operator=(const ServerProcess&) = delete;
    ~ServerProcess();

    const std::string& url() const { return m_url; }
    /// From now on the server's clock runs on from that time, such as "2026-03-05T14:55:00Z".
    void setTime(const std::string& time) const;
    /// Ends it at once, as a crash would, in the middle of whatever it was doing.
    void kill();

    /// A port on which nothing listens now.
    static int freePort();

private:
    std::filesystem::path m_shiftFile;
    pid_t m_pid = 0;
    std::string m_url;
};
