#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>

namespace engine {

enum class HttpMethod { Get, Post, Put };

struct HttpRequest {
    HttpMethod method = HttpMethod::Get;
    std::string url;
    std::string body;
};

struct HttpResponse {
    /// The whole answer arrived, within the size limit, with a 2xx status.
    bool succeeded = false;
    long status = 0;
    std::string body;
    std::string error;
};

/// Requests run in the background, in the order of sending; each handler is called once, on the main thread,
/// at the start of a frame.
class Http {
public:
    using Handler = std::function<void(const HttpResponse&)>;

    /// A request fails when its answer is not complete that long after it was sent.
    explicit Http(std::chrono::milliseconds timeout = std::chrono::seconds(20));
    /// Abandons the requests under way.
    ~Http();

    void send(HttpRequest request, Handler handler);

    /// Calls the handlers of the answers that have arrived. The engine does this before every frame.
    void deliver();
    /// Blocks until every request has its answer or is older than `patience`.
    void awaitAnswers(std::chrono::milliseconds patience);

private:
    struct State;
    std::unique_ptr<State> m_state;
};

Http& http();

} // namespace engine
