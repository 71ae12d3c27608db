/*
 * Ends an arena run: shows the result panel, rolls the kill count up, sends the score and shows
 * the rank that comes back. The score goes out first; if it is stored, the rank is asked for, and
 * update in the run's code hands it to onRankReceived. The waiting indicator goes on with the
 * sending and off at whichever answer ends the wait. Leaving with B saves the inventory and
 * returns to normal play.
 */
#include "game/arena/Colosseum.h"
#include "game/arena/ServerManager.h"
#include "game/core/GameManager.h"
#include "game/core/HostBridge.h"
#include "game/hud/HudLayer.h"
#include "game/hud/Screen.h"
#include "game/stage/HelloWorld.h"

namespace zorp {
namespace {

constexpr int kScoreStored = 1;
constexpr float kRollUpSeconds = 0.15f;
constexpr float kFadeSeconds = 1;

} // namespace

void Colosseum::showColosseumResult() {
    // update and other callers may both get here; the exchange lets just the first one through.
    if (std::exchange(m_resultShown, true))
        return;
    Node* result =
        game().getHudLayer()->openScreen("ColosseumResult.csb", {.roped = false, .closeBadge = true});
    // Set before the roll-up and the sending below, because both lead to code that writes into
    // this panel.
    m_resultPopup = result;
    // The run ends under the player's fingers: the blow or the shield of its last second leaves nothing.
    game().getHudLayer()->letScreenSettle(result);
    showNodeWithDelay(result->need("lblColosseum"), 0.1f);
    showNodeWithDelay(result->need("lblResult"), 0.2f);
    // The label must start at 0, as the roll-up reads its number back from it.
    showNodeWithDelay(setText(result, "lblKillCount", 0), 0.3f);
    showNodeWithDelay(setTextOf(result, "lblYourRankTitle", "your rank"), 0.4f);
    showNodeWithDelay(setText(result, "lblYourRank", "Wait..."), 0.5f);
    showNodeWithDelay(result->need("sptBToClose"), 0.6f);
    schedule(&Colosseum::increaseKillCount, kRollUpSeconds);
    sendScore();
}

void Colosseum::showNodeWithDelay(Node* node, float wait) {
    // The scale is read before it is changed, so the node pops in at 1.1 times its size and
    // settles back to its own.
    const float scale = node->scale();
    node->setVisible(false);
    node->setScale(1.1f * scale);
    node->runAction(sequence(delay(wait), show(), scaleTo(0.07f, scale)));
}

void Colosseum::increaseKillCount(float) {
    // The label itself holds the running count, so its text must stay a plain number. Twelve kills
    // take twelve calls, about 1.8 s, and the thirteenth ends the schedule.
    const int shown = toInt(m_resultPopup->need<Text>("lblKillCount")->text());
    if (shown >= m_killCount)
        return unschedule(&Colosseum::increaseKillCount);
    setText(m_resultPopup, "lblKillCount", shown + 1);
    playSound(SoundId::CountTick);
}

void Colosseum::sendScore() {
    // Fixes the score at this moment. A kill that lands later raises m_killCount, but the rank is
    // still asked for the number that was sent.
    m_scoreSent = m_killCount;
    game().getHudLayer()->showIndicator();
    leagueClient().sendArenaScore(m_scoreSent, HudLayer::getCurrentWeaponIndex(), HostBridge::getPlayerID(),
                                  HostBridge::getPlayerName());
}

void Colosseum::onSendComplete(int result) {
    log::info("onSendComplete result: {}", result);
    // A slow answer to the run before this one.
    if (!m_resultShown)
        return;
    if (result == kScoreStored)
        leagueClient().getArenaMyRank(m_scoreSent);
    else
        game().getHudLayer()->hideIndicator();
}

void Colosseum::onScoreKept() {
    if (!m_resultShown)
        return;
    // There is no rank to ask for yet, so this text replaces "Wait..." and the wait ends.
    setTextOf(m_resultPopup, "lblYourRank", "not counted yet");
    game().getHudLayer()->hideIndicator();
}

void Colosseum::onRankReceived(int rank) {
    // The panel may have asked for a rank just before the run began.
    if (!m_resultPopup)
        return;
    setText(m_resultPopup, "lblYourRank", rank);
    game().getHudLayer()->hideIndicator();
}

void Colosseum::onBPressed() {
    // The order matters: a press before the result is shown stops at the first test and does not
    // mark the player as leaving. After that, only the first press counts, so the scene is
    // replaced once.
    if (!m_resultShown || std::exchange(m_leaving, true))
        return;
    game().getHudLayer()->m_inventory->saveData();
    game().m_nextGameMode = GameMode::Play;
    director().replaceScene(HelloWorld::scene(GameMode::Play, false), kFadeSeconds);
}

int HudLayer::getCurrentWeaponIndex() {
    return game().getWorld()->getWeaponStat(HelloWorld::getHeroWeapon(0), "index");
}

} // namespace zorp
