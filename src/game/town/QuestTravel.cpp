// The offer to carry the hero to a quest's client.

#include "game/core/GameManager.h"
#include "game/core/LanguageManager.h"
#include "game/core/SaveKeys.h"
#include "game/hud/HudLayer.h"
#include "game/hud/Screen.h"
#include "game/stage/HelloWorld.h"
#include "game/town/QuestRow.h"

namespace zorp {
namespace {

/// The screen's tag is its progress, in percent.
constexpr int kArrived = 100;
constexpr float kProgressTick = 0.09f;

} // namespace

void HudLayer::showQuestDoneAlert() {
    showSelectDialog(textOf("go to quest npc"), SelectDialogKind::GoToQuestNPC);
    letScreenSettle(m_selectDialog);
}

void HudLayer::selectSelectDialog(float) {
    m_isBusy = false;
    if (!m_selectDialog)
        return;
    const bool travels = m_selectDialog->tag() == toInt(SelectDialogKind::GoToQuestNPC);
    closePopup();
    if (travels)
        showGoToNPC();
}

void HudLayer::showGoToNPC() {
    m_goToNPCPopup = openScreen("MoveToNPC.csb", {.pausesWorld = true, .popsIn = true});
    m_goToNPCPopup->setTag(kArrived);
    m_dropsLeftKnowingly = false;
    m_isBusy = true;
    setTextOf(m_goToNPCPopup, "lbl0", "transporting");
    setText(m_goToNPCPopup, "lbl1", "0%");
    setTextOf(m_goToNPCPopup, "lbl2", "please wait");
    schedule(&HudLayer::showGoToNPCProgress, kProgressTick);
}

void HudLayer::showGoToNPCProgress(float) {
    Node* screen = m_goToNPCPopup;
    if (!screen)
        return;
    screen->setTag(screen->tag() + 1);
    setText(screen, "lbl1", fmt::format("{}%", screen->tag()));
    if (screen->tag() < kArrived)
        return;

    unschedule(&HudLayer::showGoToNPCProgress);
    m_isBusy = false;
    setTextOf(screen, "lbl0", "transported");
    setTextOf(screen, "lbl1", "press a");
    setText(screen, "lbl2", "");
}

void HudLayer::travelToQuestNPC() {
    const auto quest = QuestRow::running(game().getWorld()->m_npcEvent);
    if (!quest || m_goToNPCPopup->tag() < kArrived - 1)
        return;
    HelloWorld* world = game().getWorld();
    // What the bag cannot take stays on the floor: the hero hears so first, and may stay to make room
    // or press A again, once the toast has had time to be read, to go without it.
    if (!world->bagTakesAllDrops() && !std::exchange(m_dropsLeftKnowingly, true)) {
        refuse("not enough inventory slot");
        return letScreenSettle(m_goToNPCPopup);
    }
    world->gatherDrops();
    store().setString(key::kSavePoint, quest->room());
    game().m_arriveAtSavePoint = true;
    showBIAndReplaceScene();
}

} // namespace zorp
