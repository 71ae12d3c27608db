#pragma once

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

/// Requests run in the background; each handler is called once, on the main thread, at the start of a frame.
class Http {
public:
    using Handler = std::function<void(const HttpResponse&)>;

    Http();
    ~Http();

    void send(HttpRequest request, Handler handler);

private:
    struct State;
    std::unique_ptr<State> m_state;
};

Http& http();

} // namespace engine
