#include "game/arena/ServerManager.h"
#include "game/core/GameManager.h"
#include "game/core/LanguageManager.h"
#include "game/core/SaveKeys.h"
#include "game/hud/HudLayer.h"
#include "game/hud/Screen.h"
#include "game/stage/CombatRules.h"
#include "game/stage/HelloWorld.h"

namespace zorp {
namespace {

constexpr float kCountdownSeconds = 10;
constexpr int kGraceAfterRevival = 10;

/// Until the clock has been set nobody can tell, and the player gets the benefit of the doubt.
bool isInsured() {
    const ServerManager& server = leagueClient();
    return !server.m_timeReceived ||
           toDouble(store().getString(key::kInsuranceEnd)) > server.getCurrentTime();
}

void restoreHero() {
    HelloWorld* world = game().getWorld();
    world->setHeroHp(world->m_player->m_maxHp);
}

/// Coming back without paying costs half the EXP that the next level needs, and starts at the check point.
void payWithExp() {
    const int needed = HelloWorld::getMaxExp(HelloWorld::getHeroLevel());
    HelloWorld::setHeroExp(0, expAfterDeath(HelloWorld::getHeroExp(), needed));
    game().m_reviveAtCheckPoint = true;
}

void makeCheckPointTheSavePoint() {
    store().setString(key::kSavePoint, store().getString(key::kCheckPoint, room::kStart));
}

void writeOffers(Node* popup) {
    setTextOf(popup, "lblDescription", "dead description");
    setTextOf(popup, "lblTip", "dead count down");
    const std::string offer = textOf("revive without exp loss");
    setText(popup, "lblOptionA", "A." + offer);
    setText(popup, "lblOptionB", "B." + offer);

    Text* purse = setText(popup, "lblGemCount", fmt::format("{}{}", game().getGem(), textOf("gem")));
    purse->setFont(languages().getLocalizedFont());
    popup->need("sptGem")->setX(purse->boundingBox().left() - 10);
}

} // namespace

void HudLayer::showDeadPopup() {
    if (isInsured()) {
        restoreHero();
        game().m_arriveAtSavePoint = true;
        returnToCheckPoint();
        // This HUD has just been replaced; the news is for the next one to show.
        game().getHudLayer()->toast("insurance apply");
        return;
    }

    Node* popup = openScreen("DeadPopup.csb", {.pausesWorld = true, .popsIn = true});
    m_deadPopup = popup;
    // The A of the fight must not pay for the way back.
    letScreenSettle(popup);
    writeOffers(popup);
    popup->need<Button>("btnA")->onClick([this] { onReviveByGem(); });
    popup->need<Button>("btnB")->onClick([this] { onReviveByVideo(); });
    auto* close = popup->need<Button>("btnClose");
    close->onClick([this] { onReviveByDead(); });
    close->setVisible(false);

    m_deadCountdown = kCountdownSeconds;
    schedule(&HudLayer::updateDeadPopup, 0.1f);
}

void HudLayer::updateDeadPopup(float dt) {
    m_deadCountdown -= dt;
    setText(m_deadPopup, "lblTip",
            fmt::format("{}\n{:.1f}", textOf("dead count down"), std::max(0.f, m_deadCountdown)));
    if (m_deadCountdown < 0)
        onReviveByDead();
}

void HudLayer::onReviveByGem() {
    const int price = toInt(m_deadPopup->need<Text>("lblGemPrice")->text());
    if (game().getGem() < price)
        return refuse("not enough gem");
    game().addGem(-price);

    HelloWorld* world = game().getWorld();
    world->m_stageOver = false;
    world->m_eventRunning = false;
    world->resumeLayer();
    world->immortalForSec(kGraceAfterRevival);
    restoreHero();
    returnToCheckPoint();
}

void HudLayer::onReviveByVideo() {
    game().showVideo(VideoPurpose::ReviveAtCheckPoint);
    if (!m_indicatorPopup)
        showIndicator();
    m_deadPopup->need("btnClose")->setVisible(true);
    unschedule(&HudLayer::updateDeadPopup);
}

void HudLayer::onReviveByDead() {
    payWithExp();
    refreshExp();
    returnToCheckPoint();
}

void HudLayer::returnToCheckPoint() {
    unschedule(&HudLayer::updateDeadPopup);
    store().setInt(key::kHealth, game().getWorld()->m_player->m_maxHp);
    makeCheckPointTheSavePoint();
    showBIAndReplaceScene();
}

void HelloWorld::settleUnfinishedDeath() {
    // Every way back from the popup stores a living hero's HP, so only a game closed on the popup leaves 0.
    if (store().getInt(key::kHealth, 1) > 0)
        return;
    payWithExp();
    // Settled once for all: not even a save whose numbers leave the hero no HP at all may settle it again.
    store().setInt(key::kHealth, std::max(getHeroMaxHP(), 1));
    makeCheckPointTheSavePoint();
}

} // namespace zorp
