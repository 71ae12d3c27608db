/*
 * Tests the HTTP client against real servers on the loopback address, each run in a thread of the
 * test. A request is sent, awaitAnswers waits until its answer has come, and deliver then runs the
 * callback in the test's own thread, so the callbacks can write to local variables without a lock.
 * The fixture's server covers plain requests, redirects and stalls; the proxy, the server that
 * hangs up and the HTTPS server are set up in their tests. Several tests change environment
 * variables, which belong to the whole process, and undo that before they end.
 */
#include "engine/net/Http.h"
#include "support/Required.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>
#include <httplib.h>

#include <csignal>
#include <future>
#include <netinet/in.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>
#include <sys/socket.h>
#include <unistd.h>

namespace engine {
namespace {

using namespace std::chrono_literals;
using httplib::Request;
using httplib::Response;

class HttpTest : public testing::Test {
protected:
    HttpTest() {
        const auto echo = [](const Request& request, Response& response) {
            response.body = request.method + " " + request.body;
        };
        m_server.Get("/echo", echo).Post("/echo", echo).Put("/echo", echo);
        // 3 MiB, which is more than the client accepts: a test below expects this answer to fail.
        m_server.Get("/huge", [](const Request&, Response& response) { response.body.assign(3 << 20, 'x'); });
        m_server.Get("/to-file",
                     [](const Request&, Response& response) { response.set_redirect("file:///etc/passwd"); });
        // /moved/301/2 answers with a 301 to /moved/301/1, and that with one to /moved/301/0, which echoes.
        const auto moved = [this, echo](const Request& request, Response& response) {
            const int count = std::stoi(request.matches[2]);
            if (count == 0)
                return echo(request, response);
            const std::string next = "/moved/" + request.matches[1].str() + "/" + std::to_string(count - 1);
            response.set_redirect(count % 2 == 0 ? next : m_base + next, std::stoi(request.matches[1]));
        };
        // Both methods are needed, as a request that starts as a POST goes on as a GET after a
        // 303.
        m_server.Get(R"(/moved/(\d+)/(\d+))", moved).Post(R"(/moved/(\d+)/(\d+))", moved);
        // The handler holds its request until the destructor keeps the promise, so no answer comes
        // while a test runs.
        m_server.Get("/stall",
                     [ended = m_ended.get_future().share()](const Request&, Response&) { ended.wait(); });
        // Binding comes before the thread starts, as the port is chosen here and the address must
        // be known to every test.
        m_base = "http://127.0.0.1:" + std::to_string(m_server.bind_to_any_port("127.0.0.1"));
        m_thread = std::jthread([this] { m_server.listen_after_bind(); });
        while (!m_server.is_running())
            std::this_thread::yield();
    }

    ~HttpTest() override {
        // The stalled handlers must be let go before the server is stopped, or it would wait for
        // handlers that never return.
        m_ended.set_value();
        m_server.stop();
    }

    static HttpResponse fetch(const std::string& url, std::chrono::milliseconds timeout = 20s) {
        return fetch(HttpRequest{.url = url}, timeout);
    }

    static HttpResponse fetch(HttpRequest request, std::chrono::milliseconds timeout = 20s) {
        Http http(timeout);
        std::optional<HttpResponse> answer;
        // The address is copied first, as the request is moved away on the next line but one and
        // the message still needs it.
        const std::string url = request.url;
        http.send(std::move(request), [&](const HttpResponse& response) { answer = response; });
        // Longer than the 20 seconds that a request gets by default, so a timeout arrives as an
        // answer and not as no answer at all.
        http.awaitAnswers(30s);
        http.deliver();
        return required(std::move(answer), "the answer from " + url);
    }

    std::promise<void> m_ended;
    httplib::Server m_server;
    std::string m_base;
    // Declared last and so destroyed first: the thread is joined while the server that it runs in
    // still exists.
    std::jthread m_thread;
};

TEST_F(HttpTest, AnswersComeOnceInOrderAndOnlyWhenDelivered) {
    Http http;
    std::vector<std::string> bodies;
    const auto keep = [&](const HttpResponse& response) {
        bodies.push_back(response.succeeded ? response.body : response.error);
    };
    http.send({HttpMethod::Post, m_base + "/echo", "a=1"}, keep);
    http.send({HttpMethod::Put, m_base + "/echo", "b=2"}, keep);
    http.send({HttpMethod::Get, m_base + "/echo"}, keep);
    http.awaitAnswers(30s);
    // The answers are there by now, but no callback may run before deliver.
    EXPECT_TRUE(bodies.empty());

    http.deliver();
    // The second call finds nothing left. If it ran the callbacks again, there would be six
    // bodies.
    http.deliver();
    EXPECT_THAT(bodies, testing::ElementsAre("POST a=1", "PUT b=2", "GET "));
}

TEST_F(HttpTest, AFailureSaysWhyAndBringsNoBody) {
    // A status of 404, a body that is too large, a redirect to a file, an address that is itself a
    // file, a port where nothing listens, and no address at all.
    for (const std::string& url :
         {m_base + "/nowhere", m_base + "/huge", m_base + "/to-file", std::string("file:///etc/passwd"),
          std::string("http://127.0.0.1:1/"), std::string()}) {
        const HttpResponse response = fetch(url);
        EXPECT_FALSE(response.succeeded) << url;
        EXPECT_NE(response.error, "") << url;
        EXPECT_EQ(response.body.size(), 0u) << url;
    }
    EXPECT_THAT(fetch(m_base + "/stall", 100ms).error, testing::HasSubstr("Timeout"));
}

TEST_F(HttpTest, AStalledServerHoldsUpNeitherTheFramesNorTheExit) {
    const auto start = std::chrono::steady_clock::now();
    {
        Http http;
        http.send({.url = m_base + "/stall"}, [](const HttpResponse&) { ADD_FAILURE(); });
        // If every wait took its full 100 ms, the 200 frames would last 20 seconds. The limit of
        // 10 therefore holds only if at least half of them end early.
        for (int frame = 0; frame < 200; ++frame) {
            http.awaitAnswers(100ms);
            http.deliver();
        }
    }
    // The time includes the end of the block above, where the client is destroyed with its request
    // still open.
    EXPECT_LT(std::chrono::steady_clock::now() - start, 10s);
}

TEST_F(HttpTest, LoopbackNeverGoesThroughAProxy) {
    // The exceptions are cleared first, so it must be the client itself that leaves loopback out.
    // Nothing listens at the proxy's address, so a request sent there would fail.
    unsetenv("no_proxy");
    unsetenv("NO_PROXY");
    setenv("http_proxy", "http://127.0.0.1:1", true);
    EXPECT_TRUE(fetch(m_base + "/echo").succeeded);
    unsetenv("http_proxy");
}

TEST_F(HttpTest, RedirectsAreFollowedThreeTimesAndKeepAPostButAfterA303) {
    struct Case {
        const char* path;
        const char* expected;
    };
    // The number at the end of a path is how many redirects follow, so three still arrive and four
    // are too many. A 303 drops the body along with the method, which leaves "GET " with nothing
    // after it.
    for (const auto& [path, expected] : {Case{"/moved/302/3", "POST a=1"}, Case{"/moved/301/1", "POST a=1"},
                                         Case{"/moved/307/2", "POST a=1"}, Case{"/moved/303/1", "GET "},
                                         Case{"/moved/302/4", "too many redirects"}}) {
        const HttpResponse response = fetch(HttpRequest{HttpMethod::Post, m_base + path, "a=1"});
        EXPECT_EQ(response.succeeded ? response.body : response.error, expected) << path;
    }
}

TEST_F(HttpTest, OtherHostsGoThroughTheProxyThatTheEnvironmentNames) {
    httplib::Server proxy;
    // A request to a proxy names its real host in the Host header, which is sent back to show that
    // it came this way.
    proxy.Get(".*", [](const Request& request, Response& response) {
        response.body = "proxied " + request.get_header_value("Host");
    });
    const std::string proxyUrl = "http://127.0.0.1:" + std::to_string(proxy.bind_to_any_port("127.0.0.1"));
    const std::jthread thread([&] { proxy.listen_after_bind(); });
    while (!proxy.is_running())
        std::this_thread::yield();

    struct Case {
        const char* variable;
        const char* noProxy;
        bool proxied;
    };
    // An upper-case HTTP_PROXY is left alone, as it can come from a request's header in a web server.
    for (const auto& [variable, noProxy, proxied] :
         {Case{"http_proxy", "", true}, Case{"all_proxy", "", true}, Case{"HTTP_PROXY", "", false},
          Case{"http_proxy", "elsewhere.invalid, .league.invalid", false}, Case{"http_proxy", "*", false}}) {
        setenv(variable, proxyUrl.c_str(), true);
        setenv("no_proxy", noProxy, true);
        const HttpResponse response = fetch("http://zorp.league.invalid/echo");
        // Unset before the checks, so the next case starts with its own variable alone.
        unsetenv(variable);
        EXPECT_EQ(response.succeeded, proxied) << variable << " " << noProxy << " " << response.error;
        if (proxied) {
            EXPECT_EQ(response.body, "proxied zorp.league.invalid");
        }
    }
    unsetenv("no_proxy");
    // The thread is joined before the proxy is destroyed, and it ends only once listening has been
    // stopped.
    proxy.stop();
}

TEST_F(HttpTest, AServerThatHangsUpOnALongBodyIsAFailureNotTheEnd) {
    // A bare socket, as this server has to break off in the middle of a request.
    const int listener = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    ASSERT_EQ(bind(listener, reinterpret_cast<sockaddr*>(&address), size), 0);
    ASSERT_EQ(listen(listener, 1), 0);
    // The port was left at 0 for the system to choose, so it must be asked for before the address
    // can be built.
    getsockname(listener, reinterpret_cast<sockaddr*>(&address), &size);
    // It answers before the body has come, as a server does to one that is too large, and then goes away.
    const std::jthread hangUp([listener] {
        const int connection = accept(listener, nullptr, nullptr);
        const std::string_view answer = "HTTP/1.1 413 Payload Too Large\r\nContent-Length: 0\r\n\r\n";
        send(connection, answer.data(), answer.size(), 0);
        // Ends the sending side alone, so the answer goes out whole while the client is still
        // writing. The close after the pause then leaves a body that nobody has read.
        shutdown(connection, SHUT_WR);
        std::this_thread::sleep_for(100ms);
        close(connection);
    });

    // httplib's server sets SIGPIPE aside for the whole process; a game whose league is elsewhere has none.
    const auto before = signal(SIGPIPE, SIG_DFL);
    const std::string url = "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + "/";
    // At 16 MiB the body is far more than a socket's buffers hold, so the client is still sending
    // when the connection goes.
    const HttpResponse response = fetch(HttpRequest{HttpMethod::Post, url, std::string(16 << 20, 'x')});
    signal(SIGPIPE, before);
    EXPECT_FALSE(response.succeeded);
    EXPECT_NE(response.error, "");
    close(listener);
}

/// Writes cert.pem and key.pem: a certificate for 127.0.0.1 alone, which signs itself.
void writeSelfSigned(const TempFolder& folder) {
    const auto key = std::unique_ptr<EVP_PKEY, void (*)(EVP_PKEY*)>(EVP_EC_gen("P-256"), EVP_PKEY_free);
    const auto cert = std::unique_ptr<X509, void (*)(X509*)>(X509_new(), X509_free);
    // Versions count from zero, so 2 means version 3, the first that can carry the extensions
    // added below.
    X509_set_version(cert.get(), 2);
    ASN1_INTEGER_set(X509_get_serialNumber(cert.get()), 1);
    X509_gmtime_adj(X509_getm_notBefore(cert.get()), 0);
    X509_gmtime_adj(X509_getm_notAfter(cert.get()), 3600);
    X509_set_pubkey(cert.get(), key.get());
    X509_NAME* name = X509_get_subject_name(cert.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("league"), -1,
                               -1, 0);
    // The issuer is the subject itself, which makes the certificate its own root. The name still
    // belongs to the certificate and is not freed here.
    X509_set_issuer_name(cert.get(), name);
    X509V3_CTX context;
    X509V3_set_ctx_nodb(&context);
    X509V3_set_ctx(&context, cert.get(), cert.get(), nullptr, nullptr, 0);
    // The host is checked against the alternative name, which holds the loopback address and no
    // "localhost". CA:TRUE marks the certificate as one that may issue others.
    for (const auto& [nid, value] : {std::pair(NID_subject_alt_name, "IP:127.0.0.1"),
                                     std::pair(NID_basic_constraints, "critical,CA:TRUE")}) {
        X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &context, nid, value);
        // The certificate takes a copy, so the extension is still ours to free.
        X509_add_ext(cert.get(), extension, -1);
        X509_EXTENSION_free(extension);
    }
    // Comes last, as the signature covers the names, dates, key and extensions set above.
    X509_sign(cert.get(), key.get(), EVP_sha256());

    const auto write = [&](const char* file, const auto& writer) {
        // The stream is closed when the lambda returns, so the file is complete before the server
        // reads it. If it could not be opened, the writer is not called and there is nothing to
        // close.
        const auto stream = std::unique_ptr<FILE, int (*)(FILE*)>(
            std::fopen((folder.path() / file).c_str(), "w"), std::fclose);
        ASSERT_TRUE(stream && writer(stream.get()) == 1) << file;
    };
    write("cert.pem", [&](FILE* stream) { return PEM_write_X509(stream, cert.get()); });
    write("key.pem", [&](FILE* stream) {
        return PEM_write_PrivateKey(stream, key.get(), nullptr, nullptr, 0, nullptr, nullptr);
    });
}

TEST(HttpsTest, OnlyACertificateThatIsTrustedAndNamesTheHostIsAccepted) {
    const TempFolder folder;
    writeSelfSigned(folder);
    httplib::SSLServer server((folder.path() / "cert.pem").c_str(), (folder.path() / "key.pem").c_str());
    server.Get("/", [](const Request&, Response& response) { response.body = "secret"; });
    const int port = server.bind_to_any_port("127.0.0.1");
    const std::jthread thread([&] { server.listen_after_bind(); });
    while (!server.is_running())
        std::this_thread::yield();

    struct Case {
        bool trusted;
        const char* host;
        bool accepted;
    };
    // The system's certificates, for which SSL_CERT_FILE stands in when the test trusts its own.
    for (const auto& [trusted, host, accepted] :
         {Case{false, "127.0.0.1", false}, Case{true, "127.0.0.1", true}, Case{true, "localhost", false}}) {
        if (trusted)
            setenv("SSL_CERT_FILE", (folder.path() / "cert.pem").c_str(), true);
        // Made anew for each case and after the variable is set, so that no client carries over
        // the certificates of another case.
        Http http;
        std::optional<HttpResponse> answer;
        http.send({.url = "https://" + std::string(host) + ":" + std::to_string(port) + "/"},
                  [&](const HttpResponse& response) { answer = response; });
        http.awaitAnswers(30s);
        http.deliver();
        unsetenv("SSL_CERT_FILE");
        const HttpResponse response = required(std::move(answer), std::string("the answer from ") + host);
        EXPECT_EQ(response.succeeded ? response.body : "", accepted ? "secret" : "")
            << host << " " << response.error;
    }
    // Must come before the end of the test, where the thread is joined and would otherwise still
    // be listening.
    server.stop();
}

} // namespace
} // namespace engine
