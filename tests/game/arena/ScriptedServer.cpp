/*
 * Runs an HTTP server on a thread of its own, with one handler that logs each GET, POST or PUT and
 * looks up its answer by path. The handler runs on the server's threads while the test calls the
 * public methods, so one mutex guards the answers, the log and the hanging flag.
 */
#include "game/arena/ScriptedServer.h"

#include <fmt/format.h>
#include <httplib.h>

#include <condition_variable>
#include <utility>

struct ScriptedServer::State {
    void handle(const httplib::Request& request, httplib::Response& response) {
        std::unique_lock lock(mutex);
        requests.push_back(fmt::format("{} {} {}", request.method, request.target, request.body));
        // The request is logged before this wait, so takeRequests() sees a hanging one too. The
        // wait gives up the mutex, which keeps the other methods usable meanwhile.
        released.wait(lock, [this] { return !hanging; });
        response.status = 404;
        // The path leaves out the query, which the logged target includes.
        if (const auto found = answers.find(request.path); found != answers.end())
            std::tie(response.body, response.status) = found->second;
    }

    httplib::Server http;
    int port = 0;
    std::thread listener;
    std::mutex mutex;
    std::condition_variable released;
    bool hanging = false;
    std::map<std::string, std::pair<std::string, int>> answers;
    std::vector<std::string> requests;
};

ScriptedServer::ScriptedServer() : m_state(std::make_unique<State>()) {
    const auto handle = std::bind_front(&State::handle, m_state.get());
    m_state->http.Get(".*", handle).Post(".*", httplib::Server::Handler(handle));
    m_state->http.Put(".*", httplib::Server::Handler(handle));
    // The port is bound before the thread starts, so url() is right as soon as the constructor
    // returns.
    m_state->port = m_state->http.bind_to_any_port("127.0.0.1");
    m_state->listener = std::thread([this] { m_state->http.listen_after_bind(); });
    while (!m_state->http.is_running())
        std::this_thread::yield();
}

ScriptedServer::~ScriptedServer() {
    {
        // Held handlers are let go first: listening ends only when its workers have finished, and
        // the join would wait for them forever.
        const std::lock_guard lock(m_state->mutex);
        m_state->hanging = false;
    }
    m_state->released.notify_all();
    m_state->http.stop();
    m_state->listener.join();
}

std::string ScriptedServer::url() const {
    return fmt::format("http://127.0.0.1:{}", m_state->port);
}

void ScriptedServer::answer(const std::string& path, std::string body, int status) {
    const std::lock_guard lock(m_state->mutex);
    m_state->answers[path] = {std::move(body), status};
}

void ScriptedServer::hang() {
    const std::lock_guard lock(m_state->mutex);
    m_state->hanging = true;
}

std::vector<std::string> ScriptedServer::takeRequests() {
    const std::lock_guard lock(m_state->mutex);
    return std::exchange(m_state->requests, {});
}
