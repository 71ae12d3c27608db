/*
 * Lays a kill's items and coin on the floor, clears them when their time is up, and moves items
 * into the hero's bag. Items wait in m_fieldItems and coins in m_pickups, while m_batchNode draws
 * both. Each drop carries its own expiry timer, so taking one up also means taking it out of its
 * list.
 */
#include "game/core/GameManager.h"
#include "game/hud/HudLayer.h"
#include "game/stage/CombatRules.h"
#include "game/stage/Glitter.h"
#include "game/stage/HelloWorld.h"

namespace zorp {
namespace {

constexpr int kDrawsPerKill = 3;
constexpr int kItemOrder = 5;
constexpr float kTimeOnFloor = 5;

} // namespace

// A draw without a tier is skipped and the next one still runs, so a kill leaves at most three
// items. The return inside the loop also skips the EXP, but items from earlier draws stay on the
// floor.
void HelloWorld::createRewards(const EnemyBase* unit) {
    const Vec2 spot = unit->position();
    for (int draw = 0; draw < kDrawsPerKill; ++draw) {
        const std::optional<int> tier = rollDropTier();
        if (!tier)
            continue;
        const std::string item = getUnitDropItem(unit->name(), *tier);
        // An empty cell ends the whole reward, which is why a pot seldom holds a coin.
        if (item.empty())
            return;
        dropItem(item, spot);
    }
    dropCoin(unit->m_coinReward, spot);

    addHeroExp(0, unit->m_expReward);
    game().getHudLayer()->refreshExp();
    showLabelFromPool(m_tileMap, spot + Vec2(0, 5), fmt::format("EXP +{}", unit->m_expReward), 15, 0.2f);
}

void HelloWorld::dropItem(const std::string& name, Vec2 position) {
    Movable* item =
        Movable::createMovable(PickupType::FieldItem, 0, 0, getItemSpriteName(getItemType(name), name));
    item->setName(name);
    item->setPosition(position);
    item->runAction(moveBy(0.2f, scatter(20)).easeOut(2));
    item->runAction(rotateBy(0.3f, randomBelow(360)).easeOut(2));
    m_fieldItems.push_back(m_batchNode->addChild(item, kItemOrder));
    expireLater(item);
}

void HelloWorld::dropCoin(int worth, Vec2 position) {
    Movable* coin = Movable::createMovable(PickupType::Coin, 0, 0, "coin0.png");
    // The tag carries the coin's worth until it is collected.
    coin->setTag(worth);
    coin->setPosition(position);
    coin->runAction(jumpBy(0.3f, {}, 10));
    coin->runAnimation("coin", true);
    m_pickups.push_back(m_batchNode->addChild(coin));
    expireLater(coin);
}

void HelloWorld::expireLater(Node* drop) {
    // A drop lies for 5 seconds and blinks for 1, so it goes after 6. The timer is the drop's own
    // action, so holdActors stops it by pausing the drop.
    drop->runAction(
        sequence(delay(kTimeOnFloor), blink(1, 3), call([this, drop] { removeItemFromField(drop); })));
}

void HelloWorld::removeItemFromField(Node* node) {
    // Callers need not know which list holds the node, so both are searched.
    removeFrom(m_fieldItems, node);
    removeFrom(m_pickups, node);
    node->removeFromParent();
}

// False means only that there was no item. A full bag also gives true, with the item left on the
// floor.
bool HelloWorld::pickUpItem(Movable* item) {
    if (!item)
        return false;
    HudLayer* hud = game().getHudLayer();
    Inventory& bag = *hud->m_inventory;
    const InventorySlotType slotType = HudLayer::getInventoryTypeForItemType(getItemType(item->name()));
    if (!bag.isSlotAvailableForThisItem(item->name(), slotType, 1)) {
        hud->toast("not enough inventory slot");
        return true;
    }
    bag.addItem(item->name(), slotType);
    runEffect(EffectType::Twinkle, item->position());

    // The item leaves the list at once, though its picture flies for another 0.1 seconds, so
    // gatherDrops cannot take it twice.
    removeFrom(m_fieldItems, item);
    item->runAction(sequence(moveBy(0.1f, {60, -80}).easeOut(2), removeSelf()));
    if (m_touchedItem == item)
        m_touchedItem = nullptr;

    m_player->m_busy = true;
    m_player->reserveActionDone(0.1f);
    m_player->runAnimation("adin_pick_up", false);

    checkQuestDone();
    playSound(SoundId::Coin);
    bag.saveData();
    return true;
}

// Both loops walk copies, because taking a drop up removes it from the list being read. Pickups
// other than coins stay where they are.
void HelloWorld::gatherDrops() {
    // The travel offer comes a second after the kill that met the quest, before the hero could stoop for
    // what it left, and the floor stays behind when he goes; he takes it along, as far as his bag has room.
    for (Movable* coin : std::vector<Movable*>(m_pickups.begin(), m_pickups.end())) {
        if (coin->m_unitType.asPickup() == PickupType::Coin) {
            applyPickup(coin);
            removeItemFromField(coin);
        }
    }
    for (Movable* item : std::vector<Movable*>(m_fieldItems.begin(), m_fieldItems.end()))
        pickUpItem(item);
}

bool HelloWorld::bagTakesAllDrops() const {
    // The trial fills a copy, so the real bag is unchanged and each item finds the room its
    // predecessors left. With one free slot and two items that need one each, the second fails. An
    // empty floor gives true.
    Inventory bag = *game().getHudLayer()->m_inventory;
    return std::ranges::all_of(m_fieldItems, [&](const Movable* item) {
        const InventorySlotType slotType = HudLayer::getInventoryTypeForItemType(getItemType(item->name()));
        if (!bag.isSlotAvailableForThisItem(item->name(), slotType, 1))
            return false;
        bag.addItem(item->name(), slotType);
        return true;
    });
}

} // namespace zorp
