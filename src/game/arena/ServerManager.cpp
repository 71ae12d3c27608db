#include "game/arena/ServerManager.h"

#include "game/arena/Answers.h"
#include "game/arena/FormText.h"
#include "game/core/GameManager.h"

namespace zorp {

Ref<ServerManager> ServerManager::m_mySingleton;

ServerManager* ServerManager::getInstance() {
    if (!m_mySingleton)
        m_mySingleton = makeAndInit<ServerManager>();
    return m_mySingleton;
}

void ServerManager::destroyInstance() {
    m_mySingleton = nullptr;
}

bool ServerManager::init() {
    m_serverBaseUrl = game().m_settings.serverUrl;
    m_gameName = "zorpvale";
    return true;
}

void ServerManager::send(HttpMethod method, std::string_view path, std::string body,
                         Http::Handler handler) const {
    if (method != HttpMethod::Get)
        log::info("sm request: {}", withoutPlayerId(body));
    // Any answer says that the server is there again, so a score that it missed may go now. An answer to
    // a score leads to no other score, or an unreadable one would lead to one without end.
    if (path != kScorePath) {
        handler = [handler = std::move(handler)](const HttpResponse& response) {
            if (handler)
                handler(response);
            if (response.succeeded && m_mySingleton)
                m_mySingleton->sendKeptScore();
        };
    }
    http().send({method, m_serverBaseUrl + std::string(path), std::move(body)}, std::move(handler));
}

Http::Handler ServerManager::handledBy(void (ServerManager::*handler)(const HttpResponse&)) {
    return [self = Weak<ServerManager>(this), handler](const HttpResponse& response) {
        if (self)
            (self.get()->*handler)(response);
    };
}

JsonDocument ServerManager::getDocument(const HttpResponse& response) {
    log::info("sm request complete");
    if (!response.succeeded) {
        log::info("sm {}", response.error);
        return {};
    }
    log::info("sm resposeData: {}", response.body);
    if (response.body.empty())
        return {};

    log::info("sm ** res {}", response.body);
    JsonDocument document = parseAnswer(response.body);
    if (document.IsNull())
        log::info("sm ** https json parsing error");
    return document;
}

} // namespace zorp
