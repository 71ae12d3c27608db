/*
 * Sends calls to the host by method name and signature and turns its answers into plain values,
 * with a fallback where no fitting answer comes. The player queries first ask whether the games
 * service is supported. The two callbacks run the other way, from the host into the game or a
 * stored request callback.
 */
#include "game/core/HostBridge.h"

#include "game/core/GameManager.h"

namespace zorp {
namespace {

/// The host's answer; the fallback when it has no such method or answers with something else.
template <class Answer>
Answer ask(const std::string& method, const std::string& signature, Answer fallback) {
    const auto answer = host().call(method, signature);
    return answer && std::holds_alternative<Answer>(*answer) ? std::get<Answer>(*answer) : fallback;
}

std::string askGamesService(const std::string& method, const std::string& fallback) {
    log::info("HostBridge::{}()", method);
    return HostBridge::IsGPGAvailable() ? ask(method, "()Ljava/lang/String;", fallback) : fallback;
}

} // namespace

void HostBridge::showUnityAds() {
    host().call("showUnityAds", "()V");
}

bool HostBridge::IsGPGAvailable() {
    return ask("isGPGSupported", "()Z", false);
}

std::string HostBridge::getPlayerID() {
    return askGamesService("getPlayerID", "notset");
}

std::string HostBridge::getPlayerName() {
    return askGamesService("getPlayerName", "");
}

void onVideoDone() {
    game().showVideoDone();
}

void callCppCallback() {
    // Score and flag are set before the callback runs, so that it reads the new score and finds no
    // request in process.
    HostBridge::localPlayerScore = ask("collectScore", "()I", 0);
    HostBridge::requestIsBeingProcessed = false;
    if (HostBridge::requestCallback)
        HostBridge::requestCallback();
}

} // namespace zorp
