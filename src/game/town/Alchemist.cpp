/*
 * Runs the room where two weapons of one kind are combined, over time, into the weapon one index
 * higher. The running combination lives in the save store as a start time and a weapon name, so it
 * goes on while the room is closed. `updateAlchyShop` derives the result, its index and whether A
 * may combine; the button handlers and the one-second tick then work from those members. Starting,
 * finishing and cancelling change the store first and then rebuild the room from it.
 */
#include "game/core/Progress.h"
#include "game/town/Shopfront.h"
#include "game/town/SlotGrid.h"

namespace zorp {

using namespace shopfront;

namespace {

constexpr int kWeaponsNeeded = 2;

// The stored start time doubles as the flag: an empty string means that nothing is being combined.
// `forgetCombination` relies on this.
bool isCombining() {
    return !store().getString(key::kAlchemyStart).empty();
}

int secondsLeft(int resultRank) {
    return combinationSecondsLeft(resultRank, toDouble(store().getString(key::kAlchemyStart)), serverNow());
}

void forgetCombination() {
    store().setString(key::kAlchemyStart, "");
    store().setString(key::kAlchemyWeapon, "");
}

/// An ingredient slot is named after the weapon in it.
std::array<Node*, kWeaponsNeeded> slotsOf(const Node* room) {
    return {room->childByTag(0), room->childByTag(1)};
}

std::string firstWeapon(const Node* room) {
    return slotsOf(room)[0]->name();
}

// Two empty slots have equal names too, hence the separate test for emptiness.
bool holdsPair(const Node* room) {
    const auto [first, second] = slotsOf(room);
    return !first->name().empty() && first->name() == second->name();
}

void showIngredients(const Node* room) {
    const std::string combining = store().getString(key::kAlchemyWeapon);
    for (Node* slot : slotsOf(room)) {
        // While a combination runs, both slots show its weapon whatever was picked. This also
        // refills them when the room is opened again, since opening clears their names.
        if (!combining.empty())
            slot->setName(combining);
        slot->removeChild("sprite");
        if (!slot->name().empty())
            HudLayer::addSpriteToButton(slot->name(), slot);
    }
}

void showResult(Node* room, const std::string& weapon, bool visible) {
    setText(room, "lblResultName", nameOf(weapon))->setVisible(visible);
    Node* frame = room->need("imgResult");
    frame->removeChild("icon");
    if (visible)
        frame->addChild(HudLayer::getIconSprite(weapon))->setPosition(frame->contentSize().centre());
}

void showFee(Node* room, int fee, bool visible) {
    Node* title = room->need("lblFeeTitle");
    Node* amount = setText(room, "lblFee", fee);
    Node* coin = room->need("sptCoinFee");
    GameManager::alignToCenter(coin, amount, 15, title->x(), 0);
    for (Node* part : {title, amount, coin})
        part->setVisible(visible);
}

void showCountdown(Node* room, int seconds) {
    // The price counts whole minutes, so a started minute adds nothing to the number passed on.
    const int gems = HudLayer::getGemForMinute(seconds / kSecondsPerMinute);
    // The dots grow as the time runs down: 7 seconds left gives none, 6 gives one, 5 gives two, 4
    // gives three, and 3 starts over with none.
    const std::string dots(3 - seconds % 4, '.');
    setText(room, "lblDescription",
            fmt::format("{}{}\n{}:{}", textOf("weapon combining"), dots, textOf("time left"),
                        GameManager::getTimeLeftInString(seconds)));
    setText(room, "lblResultDescription", withNumber(textOf("press a to complete now format"), gems));
    setText(room, "lblTip",
            fmt::format("A.{}  SELECT.{} B.{}", withNumber(textOf("complete now format"), gems),
                        textOf("cancel"), textOf("close")));
}

} // namespace

int HudLayer::getGemForMinute(int minutes) {
    return gemsToSkip(minutes);
}

void HudLayer::showAlchyShop() {
    if (!isQuestDone(story::kAlchemist))
        return toast("after alchy quest");

    Node* room = openScreen("AlchyShop.csb", kCounter);
    m_alchyShopPopup = room;
    showPurse(room);
    changeCoinToAnimation(room->need("sptCoinFee"));
    setTextOf(room, "lblTitle", "alchy room");
    setTextOf(room, "lblFeeTitle", "fee");
    setTextOf(room, "lblDescriptionTitle", "description");
    setTextOf(room, "lblDescription", "alchy description");
    setText(room, "lblIngredient", textOf("ingredient"));
    setText(room, "lblResult", textOf("result"));
    setText(room, "lblTip", fmt::format("A.{}   B.{}", textOf("combine"), textOf("close")));
    // The names must be emptied because a slot's name is read as the weapon in it; one from the
    // layout would pass for an ingredient.
    for (Node* slot : slotsOf(room))
        slot->setName("");

    schedule(&HudLayer::alchyUpdate, 1);
    selectAlchyShopItem(slotsOf(room)[0]);
    // Draws the countdown at once instead of a second later, and finishes a combination whose time
    // ran out while the room was closed.
    alchyUpdate(0);
}

void HudLayer::reopenAlchyShop() {
    onBPress();
    showAlchyShop();
}

void HudLayer::selectAlchyShopItem(Node* slot) {
    if (!canPress(slot))
        return;
    m_alchyShopItem = slot;
    // When `moveCursorTo` returns false, the press opens the picker instead of changing the hint.
    if (!moveCursorTo(slot))
        showItemSelectFromInventory();
    else if (!isCombining())
        setTextOf(m_alchyShopPopup, "lblResultDescription",
                  slot->name().empty() ? "press a to select item" : "press a to change item");
    updateAlchyShop();
}

void HudLayer::showItemSelectFromInventory() {
    Node* picker = openScreen("ItemSelectFromInventory.csb");
    m_itemSelectPopup = picker;
    setUpSlotGrid(picker, &HudLayer::selectItemSelectFromInventorySlot);
    selectInventorySlot(picker->need("btnSlot0"));
}

void HudLayer::selectItemSelectFromInventorySlot(Node* entry) {
    if (!canPress(entry) || !m_alchyShopItem)
        return;
    // Page buttons are sorted out first because they stand for no bag entry.
    if (slot_grid::isPageButton(entry))
        return selectInventorySlot(entry);
    const int slot = slot_grid::bagIndexOf(entry);
    if (getItemTypeInSlot(slot) != ItemType::Weapon)
        return toast("select weapon");

    closePopup();
    // Only the name goes into the slot; the weapon stays in the bag until `startCombination`. The
    // same bag entry can therefore be picked for both slots, and `combinationObstacle` is what
    // notices that the bag holds just one.
    m_alchyShopItem->setName(m_inventory->getItemName(slot));
    updateAlchyShop();
}

void HudLayer::updateAlchyShop() {
    Node* room = m_alchyShopPopup;
    if (!room)
        return;
    showIngredients(room);
    showCoins(room);
    showGems(room);
    setTextOf(room, "lblIngredientName", m_alchyShopItem ? m_alchyShopItem->name() : "");

    const int rank = clampedSum(world().getWeaponStat(firstWeapon(room), "index"), 1);
    // Has to be set before `combinationObstacle` is called, which reads it for the fee and for the
    // case of no higher weapon.
    m_alchyResultWeapon = world().getWeaponOfIndex(rank);
    const std::string_view obstacle = combinationObstacle();
    m_alchyCanCombine = holdsPair(room) && obstacle.empty();
    if (holdsPair(room) && !obstacle.empty())
        setTextOf(room, "lblResultDescription", obstacle);
    else if (m_alchyCanCombine && !isCombining())
        setTextOf(room, "lblResultDescription", "press a to make exchange");

    // Leaves before the index is stored, so `m_alchyNextWeaponIndex` keeps its earlier value here.
    // `alchyUpdate` tests the result for emptiness before using that index.
    if (m_alchyResultWeapon.empty()) {
        setText(room, "lblDescription", textOf("no next weapon"));
        return;
    }
    if (!isCombining())
        setTextOf(room, "lblDescription", "alchy description");
    m_alchyNextWeaponIndex = rank;
    showResult(room, m_alchyResultWeapon, m_alchyCanCombine);
    showFee(room, combinationFee(priceOf(m_alchyResultWeapon)), m_alchyCanCombine && !isCombining());
}

std::string_view HudLayer::combinationObstacle() const {
    // A running combination has already taken its two weapons out of the bag, so counting them
    // again would block the A press that completes it early.
    if (!isCombining() && m_inventory->getTotalItemCount(firstWeapon(m_alchyShopPopup)) < kWeaponsNeeded)
        return "not enough ingredient";
    // No text key is meant here; the dash just has to be non-empty to count as an obstacle.
    if (m_alchyResultWeapon.empty())
        return "-";
    if (game().getCoin() < combinationFee(priceOf(m_alchyResultWeapon)))
        return "not enough coin";
    return {};
}

void HudLayer::pressAInAlchyShop() {
    // Without a pair, A acts on the slot under the cursor, which leads to the picker.
    if (holdsPair(m_alchyShopPopup))
        onAcceptCombineInAlchyShop();
    else
        selectAlchyShopItem(m_alchyShopItem);
}

void HudLayer::onAcceptCombineInAlchyShop() {
    if (!canPress(m_alchyShopItem))
        return;
    if (!m_alchyCanCombine) {
        m_alchyShopPopup->need("lblResultDescription")->runAction(blink(1, 3));
        return playSound(SoundId::Negative);
    }
    if (isCombining())
        hurryCombination();
    else
        startCombination();
    store().flush();
    updateAlchyShop();
}

void HudLayer::startCombination() {
    // The name is copied out first, because the slots are emptied when the room is reopened below.
    const std::string weapon = firstWeapon(m_alchyShopPopup);
    takeFromBag(weapon, kWeaponsNeeded);
    store().setString(key::kAlchemyWeapon, weapon);
    store().setString(key::kAlchemyStart, timeText(serverNow()));
    game().addCoin(-combinationFee(priceOf(m_alchyResultWeapon)));
    reopenAlchyShop();
    // A for gems is then a press of its own: the start is confirmed like any other choice, so that a second
    // press of the same A finds the buttons held.
    confirmChoice(m_alchyShopPopup->need("lblDescription"), [] {});
}

void HudLayer::hurryCombination() {
    // Room in the bag is checked before the gems are taken, so the player does not pay for a
    // weapon he cannot receive yet.
    if (!checkRoomFor(m_alchyResultWeapon))
        return;
    const int gems = getGemForMinute(secondsLeft(m_alchyNextWeaponIndex) / kSecondsPerMinute);
    if (checkGems(gems)) {
        game().addGem(-gems);
        // Moves the start back past the full duration, so the ordinary tick finds the time used
        // up: a combination of 600 seconds gets a start 601 seconds ago. Finishing then has a
        // single route, through `alchyUpdate`.
        const double longEnoughAgo = serverNow() - combinationSeconds(m_alchyNextWeaponIndex) - 1;
        store().setString(key::kAlchemyStart, timeText(longEnoughAgo));
    }
    alchyUpdate(0);
}

void HudLayer::alchyUpdate(float) {
    // The test on the slot holds back the finish as well as the countdown: while it cannot be
    // pressed, a tick does nothing.
    if (!canPress(m_alchyShopItem) || !isCombining() || m_alchyResultWeapon.empty())
        return;
    if (const int seconds = secondsLeft(m_alchyNextWeaponIndex); seconds > 0)
        showCountdown(m_alchyShopPopup, seconds);
    else
        finishCombination();
}

void HudLayer::finishCombination() {
    unschedule(&HudLayer::alchyUpdate);
    if (!checkRoomFor(m_alchyResultWeapon)) {
        // The weapon waits here for the next visit.
        setText(m_alchyShopPopup, "lblDescription", textOf("weapon combined"));
        setTextOf(m_alchyShopPopup, "lblResultDescription", "not enough inventory slot");
        return;
    }
    // Must come before the room is reopened. With the start time still stored, the new room would
    // find the same combination finished and hand out the weapon again.
    forgetCombination();
    toast("weapon combined");
    putInBag(m_alchyResultWeapon);
    log::info("next weapon level: {}", m_alchyNextWeaponIndex);
    addToCounter(key::weaponsCombined(m_alchyNextWeaponIndex));
    reopenAlchyShop();
    // The room comes back when the clock says so, not when the player does.
    letScreenSettle(m_alchyShopPopup);
}

void HudLayer::cancelCombination() {
    if (!canPress(m_alchyShopItem) || !isCombining())
        return;
    if (const std::string weapon = firstWeapon(m_alchyShopPopup); !weapon.empty()) {
        // Both weapons must fit, or the combination goes on untouched. The coins paid at the start
        // are not given back.
        if (!checkRoomFor(weapon, kWeaponsNeeded))
            return;
        putInBag(weapon, kWeaponsNeeded);
    }
    forgetCombination();
    reopenAlchyShop();
}

} // namespace zorp
