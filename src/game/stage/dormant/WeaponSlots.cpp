/*
 * Keeps the hero's weapons as a list of numbered slots in the save store, each with a weapon, a
 * reserve count and a loaded count. The list has no stored length: it ends at the first slot
 * holding `kNoWeapon`. The selected slot's live counts are in `m_ammunition`, and its stored
 * counts may lag behind until `changeWeapon` writes them back. Adding or recharging a weapon also
 * selects it.
 */
#include "game/core/GameManager.h"
#include "game/core/SaveKeys.h"
#include "game/hud/HudLayer.h"
#include "game/stage/HelloWorld.h"

namespace zorp {
namespace {

constexpr int kEndless = -1;
/// By weapon number.
constexpr HelloWorld::Ammunition kFullAmmunition[] = {
    {kEndless, 10}, {24, 8}, {100, 20}, {25, 5},  {30, 5},    {80, 10}, {10, 2}, {25, 5},    {40, 8},
    {100, 30},      {20, 4}, {50, 10},  {75, 15}, {400, 100}, {12, 4},  {8, 2},  {35, 7},    {250, 150},
    {20, 4},        {15, 3}, {50, 10},  {45, 9},  {45, 9},    {25, 5},  {12, 4}, {200, 150},
};
constexpr HelloWorld::Ammunition kUnlistedAmmunition{40, 8};
constexpr int kActionPromptTag = 0;

// Weapon 1 gets 24 in reserve and 8 loaded. The table ends at weapon 25, so 26 and above, like
// negative numbers, get the unlisted 40 and 8 instead of an index outside the array.
HelloWorld::Ammunition fullAmmunitionOf(int weapon) {
    return weapon >= 0 && weapon < std::ssize(kFullAmmunition) ? kFullAmmunition[weapon]
                                                               : kUnlistedAmmunition;
}

} // namespace

int HelloWorld::getWeaponAtSlot(int slot) {
    return store().getInt(key::weaponInSlot(slot), kNoWeapon);
}

void HelloWorld::setWeaponAtSlot(int slot, int weapon) {
    store().setInt(key::weaponInSlot(slot), weapon);
}

int HelloWorld::getTotalBulletCountAtSlot(int slot) {
    return store().getInt(key::reserveInSlot(slot));
}

void HelloWorld::setTotalBulletCountAtSlot(int slot, int count) {
    store().setInt(key::reserveInSlot(slot), count);
}

int HelloWorld::getLoadedBulletCountAtSlot(int slot) {
    return store().getInt(key::loadedInSlot(slot));
}

void HelloWorld::setLoadedBulletCountAtSlot(int slot, int count) {
    store().setInt(key::loadedInSlot(slot), count);
}

int HelloWorld::getMaxTotalBulletCount(int weapon) {
    return fullAmmunitionOf(weapon).reserve;
}

int HelloWorld::getMaxLoadedBulletCount(int weapon) {
    return fullAmmunitionOf(weapon).loaded;
}

// Returns the lowest slot when a weapon is held twice, and -1 when the end of the list comes
// first.
int HelloWorld::getSlotForWeapon(int weapon) {
    for (int slot = 0; getWeaponAtSlot(slot) != kNoWeapon; ++slot)
        if (getWeaponAtSlot(slot) == weapon)
            return slot;
    return -1;
}

void HelloWorld::addWeapon(int weapon) {
    int slot = 0;
    while (getWeaponAtSlot(slot) != kNoWeapon)
        ++slot;
    setWeaponAtSlot(slot, weapon);
    // The new weapon has overwritten the end mark, so the next slot must become the end. Otherwise
    // an old value there would join the list.
    setWeaponAtSlot(slot + 1, kNoWeapon);
    recharge(slot);
}

void HelloWorld::recharge(int slot) {
    const Ammunition full = fullAmmunitionOf(getWeaponAtSlot(slot));
    // Selecting a slot first writes the counts in hand over those of the slot that was selected.
    if (slot == m_weaponSlot)
        m_ammunition = full;
    setTotalBulletCountAtSlot(slot, full.reserve);
    setLoadedBulletCountAtSlot(slot, full.loaded);
    changeWeapon(slot);
}

void HelloWorld::changeWeapon(int slot) {
    // The flag is raised even when the slot is empty and the selection stays as it was.
    m_weaponChangeAsked = true;
    const int weapon = getWeaponAtSlot(slot);
    if (weapon == kNoWeapon)
        return;
    // Must run before `m_weaponSlot` changes, or the old weapon's counts would be stored under the
    // new slot.
    setTotalBulletCountAtSlot(m_weaponSlot, m_ammunition.reserve);
    setLoadedBulletCountAtSlot(m_weaponSlot, m_ammunition.loaded);

    m_weaponSlot = slot;
    m_ammunition = {getTotalBulletCountAtSlot(slot), getLoadedBulletCountAtSlot(slot)};
    m_maxAmmunition = fullAmmunitionOf(weapon);

    HudLayer* hud = game().getHudLayer();
    hud->setWeapon(weapon);
    hud->setBulletCount(m_ammunition.loaded, m_maxAmmunition.loaded);
    hud->setTotalBulletCount(m_ammunition.reserve, m_maxAmmunition.reserve);
}

void HelloWorld::takeAction() {
    log::info("take action");
    game().m_lifeCount = m_player->m_hp;
    game().getHudLayer()->stopAction(kActionPromptTag);
}

} // namespace zorp
