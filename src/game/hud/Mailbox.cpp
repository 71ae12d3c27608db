/*
 * Checks pending flags on each update and answers them with a payment or a popup; std::exchange
 * clears a flag as it is read, so one setting is answered once.
 */
#include "game/arena/ServerManager.h"
#include "game/core/GameManager.h"
#include "game/core/SaveKeys.h"
#include "game/hud/DrawingOrder.h"
#include "game/hud/HudLayer.h"
#include "game/hud/Screen.h"
#include "game/stage/HelloWorld.h"

namespace zorp {

void HudLayer::update(float) {
    payForVideo(0);

    takeScoreNotFound();

    // The flag stays set until the rank is known and no screen or event is in the way, so the
    // result waits instead of being lost.
    if (m_leagueResultPending && m_leagueResultRank >= 0 && isFreeForAScreen() &&
        !leagueClient().isResultPaid()) {
        showLeagueResult();
        m_leagueResultPending = false;
    }

    if (std::exchange(m_otherDataPending, false))
        showLoadOtherDataPopup();
    if (std::exchange(m_dataLoadedAlertPending, false))
        showDataLoadedAlert();
}

void HudLayer::payForVideo(float) {
    if (std::exchange(m_videoDonePending, false))
        videoDone();
}

void HudLayer::showDataLoadedAlert() {
    game().getWorld()->pauseLayer();
    // Added without openScreen, so it is not on the popup stack and closePopup does not reach it.
    Node* alert = addChild(loadScreen("data_loaded_alert.csb"), hudOrder::kAlert);
    centreInWindow(alert);
    alert->need<Button>("btnOk")->onClick(GameManager::exitGame);
    setTextOf(alert, "lblDescription", "data loaded");
}

} // namespace zorp
