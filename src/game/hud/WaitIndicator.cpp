/*
 * Shows a "please wait" popup over the HUD and gives up on it after a time limit. showIndicator
 * builds the popup if there is none and schedules the timeout, and hideIndicator cancels both.
 * When the time runs out, the popup that was waiting underneath is closed as well, with two
 * exceptions.
 */
#include "game/core/GameManager.h"
#include "game/core/LanguageManager.h"
#include "game/hud/HudLayer.h"

namespace zorp {
namespace {

constexpr float kPatienceSeconds = 30;

Layer* makeIndicator() {
    auto* indicator = make<Layer>();
    const Vec2 centre = indicator->contentSize().centre();

    auto* veil = indicator->add<Button>("icon_frame.png");
    veil->setScale(100);
    veil->setOpacity(100);
    veil->setColor(kBlack);
    veil->setPosition(centre);

    auto* fairy = indicator->add<Sprite>("fairyFace.png");
    fairy->setPosition(centre + Vec2{0, 280});
    fairy->setScale(2);
    GameManager::makeItSiluk(fairy);

    Label* label = indicator->addChild(languages().getLocalizedLabel(textOf("please wait"), kWhite));
    label->setPosition(centre + Vec2{0, 150});
    label->setOutline(kBlack, 5);
    label->setScale(0.5f);
    return indicator;
}

} // namespace

void HudLayer::showIndicator() {
    log::info("show Indicator!");
    if (!m_indicatorPopup) {
        m_indicatorPopup = addChild(makeIndicator());
        setAsPopup(m_indicatorPopup);
    }
    scheduleOnce(&HudLayer::indicatorTimeOver, kPatienceSeconds);
}

void HudLayer::hideIndicator() {
    unschedule(&HudLayer::indicatorTimeOver);
    if (m_indicatorPopup)
        closeScreen(m_indicatorPopup);
}

void HudLayer::indicatorTimeOver(float) {
    // Found before hideIndicator runs, because closing the indicator may change the stack. With
    // the indicator at depth 1, the popup at depth 0 is the one waiting; with the indicator at the
    // bottom, nothing is, and no other popup is closed.
    Node* waiting = nullptr;
    for (std::size_t depth = 1; depth < m_popupStack.size(); ++depth)
        if (m_popupStack[depth].get() == m_indicatorPopup)
            waiting = m_popupStack[depth - 1];

    toast("time over");
    hideIndicator();
    // The death popup and the arena's result are the only way on from where they show.
    if (waiting && waiting != m_deadPopup && !arenaInCharge())
        closeScreen(waiting);
}

} // namespace zorp
