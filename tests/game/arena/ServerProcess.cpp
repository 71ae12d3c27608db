/*
 * Starts the server program as a child process and steers its calendar through a small file, whose
 * path the preloaded clock gets in its environment. The file holds a shift in seconds and not a
 * time, which is why the server's clock runs on after setTime(). A nonzero m_pid marks a child
 * that still has to be ended and waited for.
 */
#include "game/arena/ServerProcess.h"

#include "drive/Driver.h"
#include "support/ServerSpawn.h"

#include <fmt/format.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <fstream>
#include <stdexcept>
#include <utility>
#include <vector>

namespace {

double systemSeconds() {
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

/// The sanitizers' runtime wants to be loaded first; the preloaded clock needs none of it.
std::string sanitizerOptions() {
    // Options that are already set are kept in front, joined by a colon: "a=1" becomes
    // "ASAN_OPTIONS=a=1:verify_asan_link_order=0".
    const char* given = std::getenv("ASAN_OPTIONS");
    return fmt::format("ASAN_OPTIONS={}{}verify_asan_link_order=0", given ? given : "", given ? ":" : "");
}

} // namespace

ServerProcess::ServerProcess(const std::filesystem::path& database, int port)
    : m_shiftFile(database.parent_path() / (database.filename().string() + ".clock")) {
    // The file exists with a shift of 0 before the child starts, and the temporary stream is
    // closed at the end of this statement. For league.db it is league.db.clock in the same folder.
    std::ofstream(m_shiftFile) << 0;

    // These stand before the inherited variables, because getenv takes the first of two entries
    // with the same name.
    std::vector<std::string> variables{"LD_PRELOAD=" ZORP_SHIFTED_CLOCK,
                                       "ZORP_CLOCK_SHIFT=" + m_shiftFile.string(), sanitizerOptions()};
    for (char** variable = environ; *variable; ++variable)
        variables.emplace_back(*variable);
    // The pointers are taken only when the list is complete, since a growing vector moves its
    // strings.
    std::vector<char*> environment;
    for (std::string& variable : variables)
        environment.push_back(variable.data());
    environment.push_back(nullptr);

    const std::string portText = std::to_string(port);
    const char* arguments[] = {ZORP_SERVER_PROGRAM, "--db", database.c_str(), "--port",
                               portText.c_str(),    nullptr};

    m_pid = spawnServer(arguments, environment.data(), m_url);
    if (m_url.empty())
        throw std::runtime_error("the server did not start");
}

ServerProcess::~ServerProcess() {
    if (m_pid == 0)
        return;
    ::kill(m_pid, SIGTERM);
    int status = 0;
    // Waiting makes sure that the server is gone before its clock file is removed.
    waitpid(m_pid, &status, 0);
    std::error_code ignored;
    std::filesystem::remove(m_shiftFile, ignored);
}

void ServerProcess::kill() {
    // The pid is cleared first, so a second call and the destructor leave it alone. Signalling pid
    // 0 would hit the test's whole process group.
    const pid_t pid = std::exchange(m_pid, 0);
    if (pid == 0)
        return;
    ::kill(pid, SIGKILL);
    int status = 0;
    waitpid(pid, &status, 0);
}

void ServerProcess::setTime(const std::string& time) const {
    // Written whole and then renamed, so that the server never reads half a number.
    const auto next = m_shiftFile.string() + ".next";
    // The shift is the wanted time minus the present one: 4600 asked for at 1000 writes 3600.000.
    std::ofstream(next) << fmt::format("{:.3f}", drive::parseTime(time) - systemSeconds());
    std::filesystem::rename(next, m_shiftFile);
}

int ServerProcess::freePort() {
    // The address asks for port 0, so the system picks one and getsockname tells which. The socket
    // is closed before the return, so the port is found but not reserved.
    const int listener = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    if (bind(listener, reinterpret_cast<sockaddr*>(&address), size) != 0 ||
        getsockname(listener, reinterpret_cast<sockaddr*>(&address), &size) != 0) {
        close(listener);
        throw std::runtime_error("cannot find a free port");
    }
    close(listener);
    return ntohs(address.sin_port);
}
