#include "server/LeagueServer.h"

#include "server/Api.h"
#include "server/Json.h"

#include <fmt/format.h>
#include <httplib.h>
#include <spdlog/spdlog.h>

#include <chrono>
#include <thread>

namespace server {
namespace {

using httplib::ContentReader;
using httplib::Request;
using httplib::Response;
using Handling = httplib::Server::HandlerResponse;

constexpr std::size_t kWorkerCount = 8;
constexpr std::size_t kMaxBodyBytes = 16 * 1024;
constexpr std::time_t kPatienceSeconds = 2;
constexpr auto kAnyPath = R"([\s\S]*)";

enum Status { BadRequest = 400, NotFound = 404, TooLarge = 413, InternalError = 500 };

const char* describe(int status) {
    switch (status) {
    case NotFound: return "no such request";
    case TooLarge: return "body too large";
    case InternalError: return "server error";
    default: return "bad request";
    }
}

Handling explainFailure(const Request&, Response& response) {
    response.set_content(jsonError(describe(response.status)), kJsonType);
    return Handling::Handled;
}

/// httplib reads a length such as "-5" as a huge number, and "5x" as 5.
bool hasWholeLength(const Request& request) {
    if (!request.has_header("Content-Length"))
        return true;
    const std::string length = request.get_header_value("Content-Length");
    return !length.empty() &&
           std::ranges::all_of(length, [](char letter) { return letter >= '0' && letter <= '9'; });
}

/// Gives nothing, and sets the response's status, when the body is too large or breaks off.
std::optional<std::string> readBody(const Request& request, Response& response, const ContentReader& reader) {
    // Every body is a form, whatever it calls itself; httplib would pick its parser by this header.
    const_cast<Request&>(request).headers.erase("Content-Type");

    // httplib's own limit goes by Content-Length, which says nothing of chunked or compressed bodies.
    std::string body;
    const bool whole = reader([&](const char* bytes, std::size_t count) {
        return body.append(bytes, count).size() <= kMaxBodyBytes;
    });
    if (whole)
        return body;
    response.status = response.status == TooLarge || body.size() > kMaxBodyBytes ? TooLarge : BadRequest;
    return std::nullopt;
}

} // namespace

class LeagueServer::Listener {
public:
    explicit Listener(const Options& options) : m_api(options) {
        setLimits();
        setHandlers();
        bind(options.host, options.port);
        m_thread = std::thread([this] {
            m_http.listen_after_bind();
            m_ended = true;
        });
        // httplib ignores a stop that comes before its loop has begun.
        while (!m_http.is_running() && !m_ended)
            std::this_thread::yield();
    }

    ~Listener() {
        m_http.stop();
        m_thread.join();
    }

    const std::string& url() const { return m_url; }

private:
    void setLimits() {
        m_http.new_task_queue = [] { return new httplib::ThreadPool(kWorkerCount); };
        // A connection kept alive would hold a worker, poll all the while and delay the stop.
        m_http.set_keep_alive_max_count(1);
        m_http.set_keep_alive_timeout(kPatienceSeconds);
        m_http.set_read_timeout(kPatienceSeconds);
        m_http.set_write_timeout(kPatienceSeconds);
        m_http.set_payload_max_length(kMaxBodyBytes);
        m_http.set_tcp_nodelay(true);
    }

    void setHandlers() {
        // Anything without a body is answered before httplib can start to read one.
        m_http.set_pre_routing_handler([this](const Request& request, Response& response) {
            if (!hasWholeLength(request)) {
                response.status = BadRequest;
                return Handling::Handled;
            }
            if (request.method == "POST" || request.method == "PUT")
                return Handling::Unhandled;
            answer(request, {}, response);
            return Handling::Handled;
        });
        const auto withBody = [this](const Request& request, Response& response,
                                     const ContentReader& reader) {
            if (const auto body = readBody(request, response, reader))
                answer(request, *body, response);
        };
        m_http.Post(kAnyPath, withBody);
        m_http.Put(kAnyPath, withBody);
        m_http.set_error_handler(httplib::Server::HandlerWithResponse(explainFailure));
    }

    void bind(const std::string& host, int port) {
        // httplib's default, SO_REUSEPORT, would let a second server silently take half of the players.
        m_http.set_socket_options([this](socket_t socket) {
            const int on = 1;
            setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
            m_socket = socket;
        });
        const int bound = port == 0                         ? m_http.bind_to_any_port(host)
                          : m_http.bind_to_port(host, port) ? port
                                                            : -1;
        if (bound < 0)
            throw std::runtime_error(fmt::format(
                "cannot listen on {} port {}: the port is taken or the address is not this machine's", host,
                port));
        // httplib queues five connections; the sixth player of a burst would wait a second to try again.
        listen(m_socket, SOMAXCONN);

        const bool isIpv6 = host.find(':') != std::string::npos;
        m_url = fmt::format("http://{}:{}", isIpv6 ? "[" + host + "]" : host, bound);
    }

    void answer(const Request& request, std::string_view body, Response& response) {
        try {
            if (const auto answer = m_api.answer(request.method, request.path, body))
                response.set_content(answer->body, answer->contentType);
            else
                response.status = NotFound;
        } catch (const DatabaseFailure&) {
            response.status = InternalError;
        } catch (const std::exception& error) {
            spdlog::error("league server: {}", error.what());
            response.status = InternalError;
        }
    }

    Api m_api;
    httplib::Server m_http;
    socket_t m_socket = INVALID_SOCKET;
    std::string m_url;
    std::atomic<bool> m_ended = false;
    std::thread m_thread;
};

double systemTime() {
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

LeagueServer::LeagueServer(const Options& options) : m_listener(std::make_unique<Listener>(options)) {}

LeagueServer::~LeagueServer() = default;

std::string LeagueServer::url() const {
    return m_listener->url();
}

} // namespace server
