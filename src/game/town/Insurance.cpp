/*
 * Runs the counter where insurance is had for gems or for watching a video. The first press on a
 * plan moves the cursor to it, and the second takes it: after a short wink, the gem plan is paid
 * and added at once, while the other plan starts the video. The end of the insurance is kept in
 * the store, and adding hours closes the counter if it is still open.
 */
#include "game/town/Shopfront.h"

namespace zorp {

using namespace shopfront;

namespace {

constexpr int kPlanCount = 2;
constexpr int kGemPlan = 1;
constexpr int kGemPlanPrice = 20;
constexpr int kGemPlanHours = 6;

void showPeter(Sprite* figure) {
    figure->setPicture("peter0.png");
    figure->setScale(4);
    GameManager::runAnimation(figure, "peter", true);
}

} // namespace

void HudLayer::showPeterInsuranceShop() {
    Node* screen = openScreen("PeterShop.csb", kCounter);
    m_peterShopPopup = screen;
    setTextOf(screen, "lblTitle", "peter insurance");
    GameManager::makeLabelShrink(setTextOf(screen, "lblDescription", "insurance desc"));
    setTextOf(screen, "lblPlanTitle", "insurance plans");
    for (int plan = 0; plan < kPlanCount; ++plan) {
        Text* option = setTextOf(screen, numbered("lblOption", plan), numbered("insurance plan", plan));
        option->onClick([this, option] { onChoosedInsurancePlan(option); });
    }
    showGems(screen);
    changeGemToAnimation(screen->need("sptGem"));
    showPeter(screen->need<Sprite>("sptCharacter"));
    setTextOf(screen, "lblTip", "a to select b to cancel");

    Node* cursor = screen->need("sptCursor");
    cursor->setPosition(screen->need("lblOption0")->position() - Vec2{50, 0});
    startNodding(cursor);
    selectPeterInsurancePlan(0);
}

void HudLayer::onChoosedInsurancePlan(Node* option) {
    selectPeterInsurancePlan(option->tag());
}

void HudLayer::selectPeterInsurancePlan(int plan) {
    Node* option = m_peterShopPopup ? m_peterShopPopup->child(numbered("lblOption", plan)) : nullptr;
    if (!canPress(option))
        return;

    if (option != m_peterShopOption) {
        m_peterShopOption = option;
        m_peterShopPopup->need("sptCursor")->setY(option->y());
    } else if (plan != kGemPlan || checkGems(kGemPlanPrice)) {
        // Held through the wink, so that another press cannot take the plan twice;
        // onConfirmInsurancePlan lets go of it first.
        m_isBusy = true;
        option->runAction(sequence(wink(), call([this, option] { onConfirmInsurancePlan(option); })));
    }
}

void HudLayer::onConfirmInsurancePlan(Node* option) {
    m_isBusy = false;
    // The video plan takes no gems and adds no hours here.
    if (option->tag() != kGemPlan)
        return game().showVideo(VideoPurpose::Insurance);
    game().addGem(-kGemPlanPrice);
    addInsurance(kGemPlanHours);
}

void HudLayer::addInsurance(int hours) {
    const double end = toDouble(store().getString(key::kInsuranceEnd));
    // The new end is worked out from the stored end and the server's time, and saved as text
    // again.
    store().setString(key::kInsuranceEnd, timeText(extendedInsurance(end, serverNow(), hours)));
    // A video may be reported after Peter's counter has closed, and B would then answer something else.
    if (canPress(m_peterShopOption))
        onBPress();
}

} // namespace zorp
