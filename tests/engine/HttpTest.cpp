#include "engine/net/Http.h"
#include "support/Required.h"

#include <gmock/gmock.h>
#include <httplib.h>

#include <future>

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
        m_server.Get("/huge", [](const Request&, Response& response) { response.body.assign(3 << 20, 'x'); });
        m_server.Get("/to-file",
                     [](const Request&, Response& response) { response.set_redirect("file:///etc/passwd"); });
        m_server.Get("/stall",
                     [ended = m_ended.get_future().share()](const Request&, Response&) { ended.wait(); });
        m_base = "http://127.0.0.1:" + std::to_string(m_server.bind_to_any_port("127.0.0.1"));
        m_thread = std::jthread([this] { m_server.listen_after_bind(); });
        while (!m_server.is_running())
            std::this_thread::yield();
    }

    ~HttpTest() override {
        m_ended.set_value();
        m_server.stop();
    }

    static HttpResponse fetch(const std::string& url, std::chrono::milliseconds timeout = 20s) {
        Http http(timeout);
        std::optional<HttpResponse> answer;
        http.send({.url = url}, [&](const HttpResponse& response) { answer = response; });
        http.awaitAnswers(30s);
        http.deliver();
        return required(std::move(answer), "the answer from " + url);
    }

    std::promise<void> m_ended;
    httplib::Server m_server;
    std::string m_base;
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
    EXPECT_TRUE(bodies.empty());

    http.deliver();
    http.deliver();
    EXPECT_THAT(bodies, testing::ElementsAre("POST a=1", "PUT b=2", "GET "));
}

TEST_F(HttpTest, AFailureSaysWhyAndBringsNoBody) {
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
        for (int frame = 0; frame < 200; ++frame) {
            http.awaitAnswers(100ms);
            http.deliver();
        }
    }
    EXPECT_LT(std::chrono::steady_clock::now() - start, 10s);
}

TEST_F(HttpTest, LoopbackNeverGoesThroughAProxy) {
    unsetenv("no_proxy");
    unsetenv("NO_PROXY");
    setenv("http_proxy", "http://127.0.0.1:1", true);
    EXPECT_TRUE(fetch(m_base + "/echo").succeeded);
    unsetenv("http_proxy");
}

} // namespace
} // namespace engine
