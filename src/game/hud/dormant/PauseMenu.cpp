// The pause menu of the stage-based game, and the ways out of a stage.

#include "game/core/GameManager.h"
#include "game/hud/DrawingOrder.h"
#include "game/hud/HudLayer.h"
#include "game/hud/Screen.h"
#include "game/hud/dormant/StageNumbers.h"
#include "game/stage/HelloWorld.h"

namespace zorp {
namespace {

/// Stages are chosen in the lobby, which is also where the last one leads.
int stageAfter(int current, HudLayer::CloseMode mode) {
    if (mode == HudLayer::CloseMode::Retry)
        return current;
    const bool goesOn = mode == HudLayer::CloseMode::NextStage && current < game().m_stageCount - 1;
    return goesOn ? current + 1 : stageNumber::kLobby;
}

} // namespace

void HudLayer::showPauseLayer() {
    // Resuming would set the world going behind whatever else is holding it.
    if (m_pauseLayer || !m_popupStack.empty() || game().getWorld()->m_stageOver)
        return;
    game().getWorld()->pauseLayer();
    game().saveCoin();
    enableButtons(false);

    m_pauseLayer = addChild(loadScreen("Glimmerkin_UI_Pause.json"), hudOrder::kScreens);
    centreInWindow(m_pauseLayer);
    ropeAround(m_pauseLayer->need("imgBack"));
    m_pauseLayer->need<Button>("Button_14")->onClick([this] { resumeGame(); });
    m_pauseLayer->need<Button>("Button_14_0")->onClick([this] { retryStage(); });
    m_pauseLayer->need<Button>("Button_14_1")->onClick([this] { toStageSelect(); });
}

void HudLayer::resumeGame() {
    Node* menu = std::exchange(m_pauseLayer, nullptr);
    if (!menu)
        return;
    menu->removeFromParent();
    game().getWorld()->resumeLayer();
    enableButtons(true);
}

void HudLayer::closeStage(CloseMode mode) {
    m_closeMode = mode;
    scheduleOnce(&HudLayer::closeSchedule, 0.01f);
}

void HudLayer::closeSchedule(float) {
    const int stage = stageAfter(game().getWorld()->m_stageNumber, m_closeMode);
    game().m_nextGameMode = m_closeMode == CloseMode::Main ? GameMode::Title : GameMode::Play;
    removeUsedAssets();
    showBIAndReplaceScene();
    game().getWorld()->m_stageNumber = stage;
}

} // namespace zorp
