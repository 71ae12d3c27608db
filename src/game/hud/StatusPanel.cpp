/*
 * Keeps the status panel up to date: experience, health, insurance time, pickup counts and the
 * name of the item under the hero. addStatusPanel loads the panel into m_hudRoot, which the
 * setters and the pickup methods then search by child name, so it has to run before them. A pickup
 * is counted in the store at once, while an icon flies to the counter and its arrival shows the
 * new number. The insurance badge is worked out afresh from the stored end and the league client's
 * clock on each oneSecUpdate.
 */
#include "game/arena/ServerManager.h"
#include "game/core/GameManager.h"
#include "game/core/LanguageManager.h"
#include "game/core/Progress.h"
#include "game/core/SaveKeys.h"
#include "game/hud/DrawingOrder.h"
#include "game/hud/HudLayer.h"
#include "game/hud/Screen.h"
#include "game/hud/ToastPlace.h"
#include "game/stage/HelloWorld.h"

namespace zorp {
namespace {

constexpr float kLowHealthPercent = 30;
/// Between a toast that rests in the field and the name of the item under the hero.
constexpr float kInfoAboveToast = 2;

// The pickup counter, in the design area.
constexpr Vec2 kCounterAway{900, 1166};
constexpr Vec2 kCounterInView{710, 1166};
constexpr Vec2 kCounterIcon{603.17f, 1209.88f};

// The 100.0 makes the sum a double, so that 1 of 3 gives 33.3 instead of 0 and a large part cannot
// overflow an int. A whole of zero or less gives an empty bar.
float percentOf(int part, int whole) {
    return whole > 0 ? static_cast<float>(part * 100.0 / whole) : 0;
}

/// Counts the pickup at once, while the counter slides in with the old number for the icon to land on.
void countPickup(Node* counter, std::string_view countKey) {
    const bool isWingBall = countKey == key::kWingBallCount;
    counter->need("sptIcon")->setVisible(!isWingBall);
    counter->need("sptIconWingball")->setVisible(isWingBall);
    // The label must be written before addToCounter, or the counter would slide in with the new
    // number already on it.
    setText(counter, "lblCount", store().getInt(countKey));
    addToCounter(countKey);

    // A second pickup may come while the counter is still moving. Without this, two sequences
    // would pull it to different places.
    counter->stopAllActions();
    counter->setPosition(kCounterAway);
    // The timing fits flyToCounter: the counter is in view from 1.4 to 2.4 seconds, and the icon
    // lands at 1.7. Change one and the other has to follow.
    counter->runAction(sequence(delay(1), together(moveTo(0.4f, kCounterInView), fadeIn(0.4f)), delay(1),
                                together(moveTo(0.3f, kCounterAway), fadeOut(0.3f))));
}

// Reads the store again instead of adding one, so after two quick pickups the first icon to land
// already shows both.
void showNewCount(Node* counter, std::string_view countKey) {
    setText(counter, "lblCount", store().getInt(countKey))
        ->runAction(sequence(scaleTo(0.1f, 1.2f), scaleTo(0.1f, 1)));
}

} // namespace

void HudLayer::addInfoLabel() {
    m_infoLabel = addChild(languages().getLocalizedLabel("", kBlack));
    m_infoLabel->setScale(0.4f);
    m_infoLabel->setOutline(kWhite, 5);
    // It stands on top of where a toast rests in the field, so that a toast never covers the name of the item
    // under the hero.
    m_infoLabel->setAnchor({0.5f, 0});
    m_infoLabel->setPosition(designOrigin() + Vec2{kDesignSize.width / 2, kFieldToastTop + kInfoAboveToast});
    m_infoLabel->setMaxLineWidth(kDesignSize.width);
    m_infoLabel->setAlignment(Align::Centre);
}

void HudLayer::addStatusPanel() {
    m_hudRoot = addChild(loadScreen("Hud.csb"), hudOrder::kStatusPanel);
    centreInWindow(m_hudRoot);
    auto* badge = m_hudRoot->need<Sprite>("sptInsurance");
    badge->setPicture("insurance.png");
    badge->setScale(3);
    // Only texts directly under the root get the outline; those inside the counter or another
    // child do not.
    for (Node* child : m_hudRoot->children())
        if (auto* text = dynamic_cast<Text*>(child))
            text->setOutline(kWhite, 3);
    m_hudRoot->setVisible(game().m_gameMode != GameMode::Title);
    // The counter stays transparent until the first pickup fades it in.
    m_hudRoot->need("potCounter")->setOpacity(0);
    // Or the badge would be missing for the first second of every room.
    oneSecUpdate(0);
}

void HudLayer::oneSecUpdate(float) {
    // Every scene has a HUD, and nothing else of the game ticks in all of them.
    leagueClient().askAgainForTheTime();
    auto* timeLeft = m_hudRoot->need<Text>("lblInsuranceTimeLeft");
    bool shown = false;
    // An empty end means that no insurance was stored, and the badge stays hidden unless the time
    // is still awaited below.
    if (const std::string end = store().getString(key::kInsuranceEnd); !end.empty()) {
        const double remaining = toDouble(end) - leagueClient().getCurrentTime();
        GameManager::setTimeLeft(timeLeft, truncated(remaining));
        shown = remaining > 0;
    }
    // Until the time has been received, the remaining time means nothing, so this overrides both
    // the text and the visibility worked out above.
    if (!leagueClient().m_timeReceived) {
        timeLeft->setText("Connecting...");
        shown = true;
    }
    timeLeft->setVisible(shown);
    m_hudRoot->need("sptInsurance")->setVisible(shown);
}

void HudLayer::setExp(int level, int exp, int expToNextLevel) {
    m_hudRoot->need<LoadingBar>("pbExp")->setPercent(percentOf(exp, expToNextLevel));
    setText(m_hudRoot, "lblLevel", level);
}

void HudLayer::refreshExp() {
    const int level = HelloWorld::getHeroLevel();
    setExp(level, HelloWorld::getHeroExp(), HelloWorld::getMaxExp(level));
}

void HudLayer::setEnergy(int hp, int maxHp) {
    auto* bar = m_hudRoot->need<LoadingBar>("pbHP");
    bar->setPercent(percentOf(hp, maxHp));
    // Ends the blinking of an earlier call before deciding afresh. Otherwise each change at low
    // health would add another endless blink, and a healed hero's bar would go on blinking.
    bar->stopAllActions();
    bar->setOpacity(kOpaque);
    // The limit itself is not low: 30 of 100 stays steady, 29 blinks.
    if (bar->percent() < kLowHealthPercent)
        bar->runAction(forever(blink(1, 2)));
    setText(m_hudRoot, "lblHP", fmt::format("{}/{}", hp, maxHp));
}

void HudLayer::showInfo(std::string_view text) {
    m_infoLabel->setText(fmt::format("[{}]", text));
    m_infoLabel->setVisible(true);
}

void HudLayer::hideInfo() {
    m_infoLabel->setVisible(false);
}

Sprite* HudLayer::flyToCounter(std::string_view frame, Vec2 from, void (HudLayer::*onArrival)()) {
    auto* icon = addChild(make<Sprite>(frame), hudOrder::kFlyingIcon);
    icon->setScale(game().getWorld()->scale());
    icon->setPosition(from);
    icon->setOpacity(0);
    // Two actions run side by side: the icon fades in during the same second in which it rises by
    // 100, then takes 0.7 seconds to the counter. onArrival runs before the icon removes itself.
    icon->runAction(fadeIn(1));
    icon->runAction(sequence(moveBy(1, {0, 100}).easeInOut(2),
                             moveTo(0.7f, designOrigin() + kCounterIcon).easeInOut(2),
                             call([this, onArrival] { (this->*onArrival)(); }), removeSelf()));
    return icon;
}

void HudLayer::showPotSoul(Vec2 position) {
    flyToCounter("potSoul.png", position, &HudLayer::onPotSoulMoveDone);
    countPickup(m_hudRoot->need("potCounter"), key::kPotSoulCount);
}

void HudLayer::showWingballCount(Vec2 position) {
    Sprite* ball = flyToCounter("wingBall.png", position, &HudLayer::onWingballMoveDone);
    GameManager::runAnimation(ball, "wing ball", false);
    countPickup(m_hudRoot->need("potCounter"), key::kWingBallCount);
    // Marks the ball of this room as taken. The flush comes after both the count and this mark, so
    // that one write covers the two.
    store().setBool(key::wingBallTaken(RoomId::of(game().getWorld()->m_currentRoom)), true);
    store().flush();
}

void HudLayer::onPotSoulMoveDone() {
    showNewCount(m_hudRoot->need("potCounter"), key::kPotSoulCount);
}

void HudLayer::onWingballMoveDone() {
    showNewCount(m_hudRoot->need("potCounter"), key::kWingBallCount);
}

void HudLayer::starCollected(int count) {
    GameManager::showParticleExplosion(this, "goldStar.png", {0, 0}, 2);
    m_starCount = count;
}

void HudLayer::keyCollected(int count) {
    // A HUD may have no key label, and then there is neither a number to change nor a place for
    // the burst.
    if (!m_keyCountLabel)
        return;
    m_keyCountLabel->setText(fmt::format("x {}", count));
    GameManager::showParticleExplosion(this, "blueKey.png", m_keyCountLabel->position(), 2);
}

void HudLayer::updateCoin(int count) {
    if (m_coinLabel)
        m_coinLabel->setText(std::to_string(count));
}

} // namespace zorp
