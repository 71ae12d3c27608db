#pragma once

#include <memory>
#include <string>
#include <vector>

/// An HTTP server that answers what the test tells it to, and remembers what it was asked.
class ScriptedServer {
public:
    ScriptedServer();
    ~ScriptedServer();

    std::string url() const;
    /// Any other path is answered 404.
    void answer(const std::string& path, std::string body, int status = 200);
    /// From now on no request is answered.
    void hang();
    /// Since the last call, each as "METHOD path body".
    std::vector<std::string> takeRequests();

private:
    struct State;
    std::unique_ptr<State> m_state;
};
