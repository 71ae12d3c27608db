// The screen after a stage: the tallies, a video's bonus, and going on after a defeat.

#include "game/core/GameManager.h"
#include "game/hud/HudLayer.h"
#include "game/hud/Screen.h"
#include "game/stage/HelloWorld.h"

namespace zorp {
namespace {

constexpr float kRisingSeconds = 2;

// The first continue costs 600, each further one 100 more, and from the fifteenth on the price
// stays at 2000.
int priceOfContinue(int ordinal) {
    return std::min(100 * ordinal + 500, 2000);
}

/// Moves a counter on by a tenth of its goal; the label's tag is how far it has come. False once there is no
/// more to count.
bool countUp(Node* screen, std::string_view name, int goal, std::string_view before, std::string_view after) {
    // With the screen gone there is nothing to count, and the false answer makes the calling
    // scheduler stop itself.
    if (!screen)
        return false;
    auto* label = screen->need<Text>(name);
    // Rounded up, or a goal below 10 would give a step of 0 and the count would never end. A goal
    // of 25 goes 3, 6 and so on to 24, and then min stops it at 25.
    const int tenth = goal / 10 + (goal % 10 > 0 ? 1 : 0);
    label->setTag(std::min(clampedSum(std::max(label->tag(), 0), tenth), goal));
    label->setText(fmt::format("{}{}{}", before, label->tag(), after));
    return label->tag() < goal;
}

} // namespace

void HudLayer::tryGameContinue() {
    // A revival already on its way blocks a second one, so repeated taps within those two seconds
    // are not charged again.
    if (!m_continuePopup || isScheduled(&HudLayer::reviveLater))
        return;
    // m_continueCount holds the continues already paid for, so the next one is priced one higher.
    const int price = priceOfContinue(m_continueCount + 1);
    if (game().getCoin() < price)
        return refuse("not enough coin");
    game().addCoin(-price);
    game().saveCoin();
    ++m_continueCount;
    reviveFromVideo();
}

void HudLayer::reviveFromVideo() {
    if (!m_continuePopup || isScheduled(&HudLayer::reviveLater))
        return;
    auto* tovi = m_continuePopup->need<Sprite>("sptTovi");
    tovi->setPicture("toviWithGun.png");
    // The rise takes the first second; the figure then stands in its turning light until
    // reviveLater runs.
    tovi->runAction(moveBy(kRisingSeconds / 2, {0, 30}).easeOut(2));

    auto* light = tovi->addChild(make<Sprite>("backLight.png"), -1);
    light->setPosition(tovi->contentSize().centre());
    light->runAction(forever(rotateBy(1, 120)));
    scheduleOnce(&HudLayer::reviveLater, kRisingSeconds);
}

void HudLayer::reviveLater(float) {
    // The pointer is cleared before the screen goes, so the schedulers and video callbacks that
    // test it find no screen. The light turns forever but leaves with the screen.
    if (Node* screen = std::exchange(m_continuePopup, nullptr))
        screen->removeFromParent();
    game().getWorld()->revive();
}

void HudLayer::closeVideoDone(float) {
    // The player may have left this screen before the video's answer comes.
    if (!m_continuePopup)
        return;
    setText(m_continuePopup, "lblCoinBonus", fmt::format("+{}", m_stageReward.coins));
    setText(m_continuePopup, "lblExpBonus", fmt::format("EXP {}", m_stageReward.exp));
}

void HudLayer::closeVideoFailed(float) {
    if (!m_continuePopup)
        return;
    setText(m_continuePopup, "lblCoinBonus", "ADS FAILED");
    setText(m_continuePopup, "lblExpBonus", "");
}

void HudLayer::coinLabelScheduler(float) {
    if (!countUp(m_continuePopup, "lblCoin", m_stageReward.coins, "", ""))
        unschedule(&HudLayer::coinLabelScheduler);
}

void HudLayer::enemyLabelScheduler(float) {
    playSound(SoundId::CountTick);
    if (!countUp(m_continuePopup, "lblEnemy", m_stageReward.defeated, "",
                 numbered("/", m_stageReward.enemies)))
        unschedule(&HudLayer::enemyLabelScheduler);
}

void HudLayer::expLabelScheduler(float) {
    if (!countUp(m_continuePopup, "lblExp", m_stageReward.exp, "EXP ", ""))
        unschedule(&HudLayer::expLabelScheduler);
}

} // namespace zorp
