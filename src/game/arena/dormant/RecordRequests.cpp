/*
 * Exchanges the player's record with the server and passes the answers on to the HUD, the saved
 * flags or the log. checkID opens a chain: an error in the answer leads on to createID, while a
 * full record is compared with the local game and a difference is left on the HUD as pending.
 * Requests return at once and their handlers do the rest, so what a handler needs is either kept
 * in the manager or carried by the handler itself.
 */
#include "game/arena/Answers.h"
#include "game/arena/ServerManager.h"
#include "game/arena/dormant/RecordFields.h"
#include "game/core/GameManager.h"
#include "game/hud/HudLayer.h"
#include "game/stage/HelloWorld.h"

namespace zorp {
namespace {

constexpr std::string_view kUsers = "/api/users";
constexpr int kRecordCreated = 1;

std::string recordPath(std::string_view playerId) {
    return fmt::format("{}/{}", kUsers, pathSegment(playerId));
}

// The object test has to come first, since members can be asked for only on an object. An answer
// that is not an object, such as a null document, therefore counts as a failure.
bool isSuccess(const JsonDocument& answer) {
    return answer.IsObject() && !answer.HasMember("error");
}

} // namespace

void ServerManager::checkID(const std::string& playerId) {
    send(HttpMethod::Get, recordPath(playerId), {}, handledBy(&ServerManager::onCheckIDCompleted));
    // onCheckIDCompleted creates a record under this id if need be, and updatePlayerData builds
    // its path from it, so checkID has to run before any upload.
    m_playerId = playerId;
}

void ServerManager::onCheckIDCompleted(const HttpResponse& response) {
    const JsonDocument answer = getDocument(response);
    // The wording of the error plays no part here, unlike in onGetUserInfoCompleted: whatever it
    // says, the next step is a new record.
    if (const auto error = readError(answer)) {
        log::info("sm error: {}", *error);
        return createID(m_playerId);
    }
    const auto level = readInt(answer, "level");
    const auto exp = readInt(answer, "exp");
    const auto coins = readInt(answer, "gold");
    const auto gems = readInt(answer, "gem");
    // All four numbers must be there. The level and the experience are dereferenced below, and a
    // missing number would otherwise pass for a difference.
    if (!level || !exp || !coins || !gems)
        return log::info("sm id check null");

    log::info("sm id check exist");
    // One differing number is enough: 120 gold on the server against 100 here makes this false
    // even if the other three agree.
    const bool same = level == HelloWorld::getHeroLevel() && exp == HelloWorld::getHeroExp() &&
                      coins == game().getCoin() && gems == game().getGem();
    if (HudLayer* hud = game().getHudLayer(); hud && !same) {
        // Only the level and the experience are handed over, though a difference in coins or gems
        // alone raises the pending flag as well.
        hud->m_otherDataLevel = *level;
        hud->m_otherDataExp = *exp;
        hud->m_otherDataPending = true;
    }
}

void ServerManager::createID(const std::string& playerId) {
    send(HttpMethod::Post, kUsers, wholeRecord(playerId, RecordValues::Initial), onCreateIDCompleted);
}

void ServerManager::onCreateIDCompleted(const HttpResponse& response) {
    // A null document is passed over in silence. In any other answer a missing result is logged as
    // failed, because an empty optional never equals a number.
    if (const JsonDocument answer = getDocument(response); !answer.IsNull())
        log::info("sm ID create {}", readInt(answer, "result") == kRecordCreated ? "success" : "failed");
}

void ServerManager::getUserInfo(const std::string& playerId) {
    send(HttpMethod::Get, recordPath(playerId), {}, onGetUserInfoCompleted);
}

void ServerManager::onGetUserInfoCompleted(const HttpResponse& response) {
    const JsonDocument answer = getDocument(response);
    const auto messages = readText(answer, "messageBox");
    const auto error = readError(answer);
    // Past this point at least one of the two is present, so the last branch below stands for an
    // error other than "user not found". Messages win if both are there.
    if (!messages && !error)
        return log::info("sm get user info error");

    HudLayer* hud = game().getHudLayer();
    if (!hud)
        return;
    if (messages)
        hud->m_messageBoxText = *messages;
    else if (error == "user not found")
        hud->onUserInfoNotFound();
    else
        hud->onUserInfoFailed();
}

void ServerManager::setUserInfo(std::string body) {
    send(HttpMethod::Post, kUsers, std::move(body), onSetUserCompleted);
}

void ServerManager::onSetUserCompleted(const HttpResponse& response) {
    const JsonDocument answer = getDocument(response);
    // The log line does not end the handler. The HUD, if there is one, still hears of one of the
    // two outcomes.
    if (readError(answer))
        log::info("sm onSetUserCompleted error");
    if (HudLayer* hud = game().getHudLayer())
        isSuccess(answer) ? hud->onCreateUserCreated() : hud->onCreateUserFailed();
}

void ServerManager::updateMessageBox(const std::string& playerId, const std::string& text) {
    send(HttpMethod::Put, recordPath(playerId), formText({{"id", playerId}, {"messageBox", text}}),
         onUpdateMessageBox);
}

void ServerManager::onUpdateMessageBox(const HttpResponse& response) {
    const JsonDocument answer = getDocument(response);
    if (isSuccess(answer))
        log::info("update complete");
    else if (readError(answer))
        log::info("update error");
    else
        log::info("sm onUpdateMessageBox error");
}

// The key travels with its request: a slow answer must not clear the flag of a field that was sent later.
void ServerManager::updatePlayerData(std::string body, const std::string& syncKey) {
    // The capture copies the key, because the parameter is only a reference and the answer comes
    // after this call has returned.
    send(HttpMethod::Put, recordPath(m_playerId), std::move(body),
         [syncKey](const HttpResponse& response) { onUpdatePlayerData(response, syncKey); });
}

void ServerManager::onUpdatePlayerData(const HttpResponse& response, const std::string& syncKey) {
    const JsonDocument answer = getDocument(response);
    // Only an answer with a message lowers the flag. After an error or an unreadable answer it
    // stays up, and uploadFirstChangedField comes upon the same field again.
    if (const auto message = readText(answer, "message")) {
        log::info("sm update player: {}", *message);
        // An empty key means that the upload is not tied to the flag of a single field.
        if (!syncKey.empty())
            store().setBool(syncKey, false);
    } else if (readError(answer)) {
        log::info("sm update player data error");
    }
}

void ServerManager::forceResultLeague() {
    // With no handler given, the outcome is not looked at here.
    send(HttpMethod::Get, "/forceResultLeague", {}, nullptr);
}

} // namespace zorp
