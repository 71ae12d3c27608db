#include "engine/net/Transfer.h"

#include <curl/curl.h>

#include <algorithm>

namespace engine {
namespace {

constexpr std::size_t kMaxAnswerBytes = std::size_t{1} << 20;
constexpr long kMaxRedirects = 3;
constexpr int kPollMs = 1000;
constexpr auto kProtocols = "http,https";

template <class T, class Result>
auto own(T* handle, Result (*destroy)(T*)) {
    return std::unique_ptr<T, Result (*)(T*)>(handle, destroy);
}

bool isLoopback(const std::string& url) {
    const auto parsed = own(curl_url(), curl_url_cleanup);
    char* text = nullptr;
    if (curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), CURLU_GUESS_SCHEME) != CURLUE_OK ||
        curl_url_get(parsed.get(), CURLUPART_HOST, &text, 0) != CURLUE_OK)
        return false;
    const std::string host = text;
    curl_free(text);
    const bool isNumeric = host.find_first_not_of("0123456789.") == std::string::npos;
    return host == "localhost" || host == "[::1]" || (isNumeric && host.starts_with("127."));
}

std::size_t appendBounded(char* bytes, std::size_t, std::size_t count, void* destination) {
    auto& body = *static_cast<std::string*>(destination);
    if (body.size() + count > kMaxAnswerBytes)
        return 0;
    body.append(bytes, count);
    return count;
}

void describe(CURL* easy, const HttpRequest& request) {
    curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, kProtocols);
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, kMaxRedirects);
    curl_easy_setopt(easy, CURLOPT_POSTREDIR, long{CURL_REDIR_POST_301 | CURL_REDIR_POST_302});
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    if (isLoopback(request.url))
        curl_easy_setopt(easy, CURLOPT_PROXY, "");

    if (request.method != HttpMethod::Get) {
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE, static_cast<long>(request.body.size()));
        curl_easy_setopt(easy, CURLOPT_POSTFIELDS, request.body.data());
    }
    if (request.method == HttpMethod::Put)
        curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, "PUT");
}

/// Unlike `curl_easy_perform`, this can be interrupted at once.
CURLcode perform(CURL* easy, const std::stop_token& stop) {
    const auto multi = own(curl_multi_init(), curl_multi_cleanup);
    const std::stop_callback wake(stop, [&] { curl_multi_wakeup(multi.get()); });
    curl_multi_add_handle(multi.get(), easy);

    int running = 0;
    while (curl_multi_perform(multi.get(), &running) == CURLM_OK && running > 0 && !stop.stop_requested())
        curl_multi_poll(multi.get(), nullptr, 0, kPollMs, nullptr);

    int unread = 0;
    const CURLMsg* done = curl_multi_info_read(multi.get(), &unread);
    const CURLcode result = done ? done->data.result : CURLE_ABORTED_BY_CALLBACK;
    curl_multi_remove_handle(multi.get(), easy);
    return result;
}

} // namespace

HttpResponse transfer(const HttpRequest& request, std::chrono::milliseconds timeout,
                      const std::stop_token& stop) {
    [[maybe_unused]] static const CURLcode initialised = curl_global_init(CURL_GLOBAL_DEFAULT);

    HttpResponse response;
    const auto easy = own(curl_easy_init(), curl_easy_cleanup);
    describe(easy.get(), request);
    // To curl, a time-out of 0 means none.
    curl_easy_setopt(easy.get(), CURLOPT_TIMEOUT_MS, std::max<long>(timeout.count(), 1));
    curl_easy_setopt(easy.get(), CURLOPT_WRITEFUNCTION, appendBounded);
    curl_easy_setopt(easy.get(), CURLOPT_WRITEDATA, &response.body);

    const CURLcode result = perform(easy.get(), stop);
    curl_easy_getinfo(easy.get(), CURLINFO_RESPONSE_CODE, &response.status);
    if (result != CURLE_OK) {
        response.body.clear();
        response.error = result == CURLE_WRITE_ERROR ? "the answer is too large" : curl_easy_strerror(result);
    } else if (response.status / 100 != 2) {
        response.error = "status " + std::to_string(response.status);
    }
    response.succeeded = response.error.empty();
    return response;
}

} // namespace engine
