/*
 * Drives the HUD's screens from one table of member pointers into HudLayer: where a screen is
 * held, where its selection lives, what the arrows and A do, and which timer belongs to it. kindOf
 * finds a screen's row by comparing pointers and falls back on a row of defaults. selectedEntry
 * and follows then answer from that row, and forgetScreen walks the same table to undo what the
 * screen left behind. The rows are constant, so all changing state stays in the HudLayer that is
 * passed in.
 */
#include "game/hud/ScreenKinds.h"

namespace zorp {
namespace {

using Hud = HudLayer;
using enum ScreenKind::Arrows;

// Arrows in the weapon picker just move m_inventorySlot through selectInventorySlot; A hands over
// the slot they left there.
void pickWeapon(Hud& hud) {
    hud.selectItemSelectFromInventorySlot(hud.m_inventorySlot);
}

// The entry's tag carries the plan, so the tags in the layout must match what
// selectPeterInsurancePlan expects.
void selectPlan(Hud& hud, Node* plan) {
    hud.selectPeterInsurancePlan(plan->tag());
}

void pressSelectedArenaButton(Hud& hud) {
    // The arena row has no selection of its own, so A works on m_currentItem, which may be empty.
    // The tag is cast unchecked and must hold an ArenaButton value.
    if (hud.m_currentItem)
        hud.pressArenaButton(static_cast<ArenaButton>(hud.m_currentItem->tag()));
}

// The weapon picker and the smith's shop are slot grids too, so they come before the plain one.
// clang-format off
const ScreenKind kScreenKinds[] = {
    {.screen = &Hud::m_goToNPCPopup, .pressA = &Hud::travelToQuestNPC, .timer = &Hud::showGoToNPCProgress},
    {.screen = &Hud::m_buyLayer, .pressA = &Hud::confirmPurchase},
    {.screen = &Hud::m_selectDialog, .pressA = &Hud::confirmSelectDialog, .timer = &Hud::selectSelectDialog},
    {.screen = &Hud::m_abcDialog, .selection = &Hud::m_abcOption, .select = &Hud::selectABCOption,
     .arrows = Vertical, .timer = &Hud::closeABCLayerLater},
    {.screen = &Hud::m_doctorShopPopup, .selection = &Hud::m_doctorShopItem, .select = &Hud::selectDoctorShopItem,
     .arrows = Horizontal, .pressA = &Hud::tryEvolution, .timer = &Hud::evolving},
    {.screen = &Hud::m_abDialog, .pressA = &Hud::confirmABDialog},
    {.screen = &Hud::m_deadPopup, .pressA = &Hud::onReviveByGem, .timer = &Hud::updateDeadPopup},
    {.screen = &Hud::m_itemSelectPopup, .selection = &Hud::m_inventorySlot, .select = &Hud::selectInventorySlot,
     .pressA = pickWeapon},
    {.screen = &Hud::m_settingPopup, .selection = &Hud::m_settingItem, .select = &Hud::selectSettingItem},
    {.screen = &Hud::m_alchyShopPopup, .selection = &Hud::m_alchyShopItem, .select = &Hud::selectAlchyShopItem,
     .pressA = &Hud::pressAInAlchyShop, .timer = &Hud::alchyUpdate},
    {.screen = &Hud::m_peterShopPopup, .selection = &Hud::m_peterShopOption, .select = selectPlan,
     .arrows = Vertical},
    {.screen = &Hud::m_petShopPopup, .selection = &Hud::m_petShopButton, .select = &Hud::selectPetShopButton,
     .arrows = Vertical},
    {.screen = &Hud::m_dailyQuestPopup, .selection = &Hud::m_dailyQuestButton,
     .select = &Hud::selectDailyQuestButton, .arrows = Vertical, .timer = &Hud::updateDailyQuest},
    {.screen = &Hud::m_samShopPopup, .selection = &Hud::m_samShopItem, .select = &Hud::selectSamShopItem},
    {.screen = &Hud::m_shopLayer, .selection = &Hud::m_inventorySlot, .select = &Hud::selectShopItem},
    {.screen = &Hud::m_inventoryPopup, .selection = &Hud::m_inventorySlot, .select = &Hud::selectInventorySlot},
    {.screen = &Hud::m_arenaPopup, .pressA = pressSelectedArenaButton, .timer = &Hud::updateArenaPopup},
    {.screen = &Hud::m_potionShopPopup, .timer = &Hud::updatePotionLayer},
    {.screen = &Hud::m_cashShopPopup},
    {.screen = &Hud::m_questPopup},
    {.screen = &Hud::m_mapPopup},
    {.screen = &Hud::m_introPopup},
    {.screen = &Hud::m_indicatorPopup},
};
// clang-format on

const ScreenKind kPlainScreen;

} // namespace

Node* ScreenKind::selectedEntry(const HudLayer& hud) const {
    return selection ? hud.*selection : hud.m_currentItem;
}

// For a row that is not All, both sides must agree on the axis: Vertical with Left compares true
// with false and refuses, Horizontal with Left compares false with false and accepts.
bool ScreenKind::follows(Direction arrow) const {
    const bool vertical = arrow == Direction::Up || arrow == Direction::Down;
    return arrows == All || (arrows == Vertical) == vertical;
}

// The first matching row wins, so the order of the table decides when two pointers hold the same
// screen. The screen must not be null, because null would equal the first pointer that is empty.
const ScreenKind& kindOf(const HudLayer& hud, const Node* screen) {
    for (const ScreenKind& kind : kScreenKinds)
        if (hud.*kind.screen == screen)
            return kind;
    return kPlainScreen;
}

void forgetScreen(HudLayer& hud, const Node* screen) {
    // m_shopItem is not in the table, so it has to be cleared by hand.
    if (screen == hud.m_shopLayer)
        hud.m_shopItem = nullptr;
    // Unlike kindOf, this does not stop at the first match, as several pointers may hold the same
    // screen and each must be cleared.
    for (const ScreenKind& kind : kScreenKinds) {
        if (hud.*kind.screen != screen)
            continue;
        hud.*kind.screen = nullptr;
        if (kind.selection)
            hud.*kind.selection = nullptr;
        if (kind.timer)
            hud.unschedule(kind.timer);
    }
}

} // namespace zorp
