#include "engine/net/Transfer.h"

#include "engine/net/Address.h"

#include <httplib.h>

#include <algorithm>
#include <array>
#include <csignal>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

namespace engine {
namespace {

using Clock = std::chrono::steady_clock;

constexpr std::size_t kMaxAnswerBytes = std::size_t{1} << 20;
constexpr int kMaxRedirects = 3;
constexpr std::array kFollowedStatuses = {301, 302, 303, 307, 308};
constexpr int kSeeOther = 303;
constexpr auto kFormType = "application/x-www-form-urlencoded";
/// httplib's own time-outs wait this much past the transfer's, so that the fuse is always what ends it.
constexpr auto kTimeoutMargin = std::chrono::seconds(1);
/// A fuse that blew while its socket was still being made shuts it again this often, until it is connecting.
constexpr auto kShutAgainEvery = std::chrono::milliseconds(10);

/// Shuts the socket of a transfer when it is asked to stop or its time is up, whatever it is waiting for
/// then.
class Fuse {
public:
    enum class State { Whole, Stopped, TimedOut };

    Fuse(Clock::time_point deadline, const std::stop_token& stop)
        : m_watch([this, deadline, stop] { watch(deadline, stop); }) {}

    ~Fuse() {
        {
            const std::lock_guard lock(m_mutex);
            m_done = true;
        }
        m_changed.notify_all();
        m_watch.join();
        if (m_socket >= 0)
            close(m_socket);
    }

    Fuse(const Fuse&) = delete;
    Fuse& operator=(const Fuse&) = delete;

    /// httplib hands each socket over before it connects. A copy of it is kept, so that shutting it never
    /// meets a socket that someone else opened under the same number after httplib closed this one.
    void take(int socket) {
        const std::lock_guard lock(m_mutex);
        if (m_socket >= 0)
            close(m_socket);
        m_socket = dup(socket);
        if (m_state != State::Whole)
            shut();
    }

    State state() const {
        const std::lock_guard lock(m_mutex);
        return m_state;
    }

private:
    void watch(Clock::time_point deadline, const std::stop_token& stop) {
        std::unique_lock lock(m_mutex);
        if (m_changed.wait_until(lock, stop, deadline, [this] { return m_done; }))
            return;
        m_state = stop.stop_requested() ? State::Stopped : State::TimedOut;
        // Shutting a socket that is not yet connecting does nothing, so it is done again until the transfer
        // ends.
        do
            shut();
        while (!m_changed.wait_for(lock, kShutAgainEvery, [this] { return m_done; }));
    }

    void shut() const {
        if (m_socket >= 0)
            shutdown(m_socket, SHUT_RDWR);
    }

    mutable std::mutex m_mutex;
    std::condition_variable_any m_changed;
    bool m_done = false;
    State m_state = State::Whole;
    int m_socket = -1;
    std::thread m_watch;
};

/// A server that closes while it is being written to would end the game with SIGPIPE; on this thread the
/// signal is held back while a transfer runs, and one that came is taken away before it is let through again.
class SigpipeHeld {
public:
    SigpipeHeld() {
        sigemptyset(&m_pipe);
        sigaddset(&m_pipe, SIGPIPE);
        pthread_sigmask(SIG_BLOCK, &m_pipe, &m_before);
    }

    ~SigpipeHeld() {
        const timespec now{};
        while (sigtimedwait(&m_pipe, nullptr, &now) == SIGPIPE) {
        }
        pthread_sigmask(SIG_SETMASK, &m_before, nullptr);
    }

    SigpipeHeld(const SigpipeHeld&) = delete;
    SigpipeHeld& operator=(const SigpipeHeld&) = delete;

private:
    sigset_t m_pipe{};
    sigset_t m_before{};
};

/// What one request to one address brought back; a redirect is the caller's to follow.
struct Hop {
    int status = 0;
    std::string location;
    bool tooLarge = false;
    httplib::Error error = httplib::Error::Success;
};

const char* methodName(HttpMethod method) {
    switch (method) {
    case HttpMethod::Post: return "POST";
    case HttpMethod::Put: return "PUT";
    default: return "GET";
    }
}

std::unique_ptr<httplib::ClientImpl> clientFor(const Address& address, const Proxy& proxy, Fuse& fuse,
                                               Clock::time_point deadline) {
    std::unique_ptr<httplib::ClientImpl> client;
    if (address.secure) {
        auto secure = std::make_unique<httplib::SSLClient>(address.host, address.port);
        secure->enable_server_certificate_verification(true);
        client = std::move(secure);
    } else {
        client = std::make_unique<httplib::ClientImpl>(address.host, address.port);
    }
    const auto patience = deadline - Clock::now() + kTimeoutMargin;
    client->set_connection_timeout(patience);
    client->set_read_timeout(patience);
    client->set_write_timeout(patience);
    client->set_socket_options([&fuse](socket_t socket) { fuse.take(socket); });
    // The target is sent as it was given, as a browser would; it has been checked for spaces and controls.
    client->set_url_encode(false);
    if (!proxy.host.empty()) {
        client->set_proxy(proxy.host, proxy.port);
        if (!proxy.user.empty())
            client->set_proxy_basic_auth(proxy.user, proxy.password);
    }
    return client;
}

Hop fetchOnce(httplib::ClientImpl& client, const Address& address, HttpMethod method, const std::string& body,
              std::string& answer) {
    Hop hop;
    httplib::Request request;
    request.method = methodName(method);
    request.path = address.target;
    if (method != HttpMethod::Get) {
        request.body = body;
        request.set_header("Content-Type", kFormType);
    }
    // Only a 2xx answer has a body worth reading; a redirect or a failure is known by its status.
    request.response_handler = [&hop](const httplib::Response& response) {
        hop.status = response.status;
        hop.location = response.get_header_value("Location");
        return response.status / 100 == 2;
    };
    request.content_receiver = [&](const char* bytes, std::size_t count, std::uint64_t, std::uint64_t) {
        hop.tooLarge = answer.size() + count > kMaxAnswerBytes;
        if (!hop.tooLarge)
            answer.append(bytes, count);
        return !hop.tooLarge;
    };
    httplib::Response response;
    client.send(request, response, hop.error);
    return hop;
}

bool isFollowed(int status) {
    return std::ranges::find(kFollowedStatuses, status) != kFollowedStatuses.end();
}

} // namespace

HttpResponse transfer(const HttpRequest& request, std::chrono::milliseconds timeout,
                      const std::stop_token& stop) {
    const auto deadline = Clock::now() + timeout;
    const SigpipeHeld sigpipeHeld;
    Fuse fuse(deadline, stop);

    HttpResponse response;
    std::string url = request.url;
    HttpMethod method = request.method;
    std::string body = request.body;
    for (int redirects = 0;; ++redirects) {
        const std::optional<Address> address = parseAddress(url);
        if (!address) {
            response.error = "not an http or https address";
            break;
        }
        const std::optional<Proxy> proxy = proxyFor(*address);
        if (!proxy) {
            response.error = "the proxy is not an http address";
            break;
        }

        response.body.clear();
        Hop hop;
        if (fuse.state() == Fuse::State::Whole) {
            const auto client = clientFor(*address, *proxy, fuse, deadline);
            hop = fetchOnce(*client, *address, method, body, response.body);
        }
        response.status = hop.status;

        const bool redirected = isFollowed(hop.status) && !hop.location.empty();
        if (fuse.state() != Fuse::State::Whole || Clock::now() >= deadline)
            response.error = fuse.state() == Fuse::State::Stopped ? "stopped" : "Timeout";
        else if (hop.tooLarge)
            response.error = "the answer is too large";
        else if (redirected && redirects == kMaxRedirects)
            response.error = "too many redirects";
        else if (redirected) {
            url = resolveAddress(*address, hop.location);
            // As browsers do, only a 303 turns the request into a GET; a POST keeps its body on 301 and 302.
            if (hop.status == kSeeOther) {
                method = HttpMethod::Get;
                body.clear();
            }
            continue;
        } else if (hop.status != 0 && hop.status / 100 != 2)
            response.error = "status " + std::to_string(hop.status);
        else if (hop.status == 0 || hop.error != httplib::Error::Success)
            response.error = httplib::to_string(hop.error);
        break;
    }

    if (!response.error.empty())
        response.body.clear();
    response.succeeded = response.error.empty();
    return response;
}

} // namespace engine
