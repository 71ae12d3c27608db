// The guns and characters of the stage-based game.

#include "game/core/GameManager.h"
#include "game/core/LanguageManager.h"
#include "game/core/Progress.h"
#include "game/core/SaveKeys.h"

namespace zorp {
namespace {

struct Gun {
    // The index of a gun in the table is its weapon number, which also goes into the saved keys
    // for its levels and purchase, so the order of the entries has to stay.
    std::string_view picture;
    /// Names the saved flag that unlocks the gun; empty when nothing does.
    std::string_view lock;
    int power;
    int price;
};

constexpr int kStarterGun = 0;
// The guns from index 23 on have a picture, power and price but lie outside the shop.
constexpr int kGunsInShop = 23;

// The locks are in players' saves: that two of them carry another gun's name cannot be helped now.
constexpr Gun kGuns[GameManager::kWeaponCount] = {
    {"pistol.png", "", 14, 200},
    {"magnum.png", "Magnum", 20, 1000},
    {"uzi.png", "Magnum", 16, 1500},
    {"rifle.png", "Rifle", 30, 2000},
    {"fireBottler.png", "Fire_Bottler", 20, 2500},
    {"antiBat.png", "Anti_Bat", 14, 2900},
    {"sniperRifle.png", "Uzi", 120, 3500},
    {"rifleGrenade.png", "Rifle_Grenade", 50, 4000},
    {"crossBow.png", "Cross_Bow", 40, 5000},
    {"machineGun.png", "Machine_Gun", 20, 5800},
    {"striker.png", "Striker", 40, 6500},
    {"nifeThrower.png", "Nife_Thrower", 30, 7500},
    {"ballShooter.png", "Ball_Shooter", 30, 8000},
    {"flameThrower.png", "", 7, 9300},
    {"rocketLauncher.png", "Rocket_Launcher", 60, 10900},
    {"bazooka.png", "Bazooka", 170, 12500},
    {"mattA4.png", "Matt_A4", 45, 13000},
    {"laserGun.png", "Laser_Gun", 2, 14500},
    {"energyGun.png", "Energy_Gun", 40, 15800},
    {"guidedRocketLauncher.png", "Guided_Rocket_Launcher", 70, 17000},
    {"slugger.png", "Slugger", 80, 55000},
    {"dragonRifle.png", "Dragon_Rifle", 100, 99000},
    {"sluggerNG.png", "SluggerNG", 80, 92000},
    {"lightningGun.png", "", 55, 11500},
    {"sharkGun.png", "", 50, 12000},
    {"laserCoin.png", "", 4, 12500},
};

// Gives a usable gun for any number. Outside the table it has the starter's picture, no lock,
// power 10 and a price of 500 times the number, so weapon 30 would cost 15000.
Gun gunOf(int weapon) {
    if (weapon >= 0 && weapon < std::ssize(kGuns))
        return kGuns[weapon];
    return {kGuns[kStarterGun].picture, "", 10, truncated(weapon * 500.0)};
}

} // namespace

std::string GameManager::getWeaponName(int weapon) {
    return languages().findText(fmt::format("weaponName{}", weapon));
}

std::string GameManager::getWeaponImageFileName(int weapon) {
    return std::string(gunOf(weapon).picture);
}

bool GameManager::getWeaponUnlocked(int weapon) {
    const std::string_view lock = gunOf(weapon).lock;
    // An empty lock means that no flag can open the gun, not that it is open; the starter gun is
    // the exception and needs no flag.
    return weapon == kStarterGun || (!lock.empty() && store().getBool(key::weaponUnlocked(lock)));
}

bool GameManager::DoesWeaponExist(int weapon) {
    return weapon >= 0 && weapon < kGunsInShop;
}

// After the last gun in the shop the answer is kWeaponCount, a number that DoesWeaponExist
// rejects: 21 gives 22, and 22 gives kWeaponCount.
int GameManager::getNextToThisWeapon(int weapon) {
    return weapon < kGunsInShop - 1 ? weapon + 1 : kWeaponCount;
}

int GameManager::getNextWeaponToUnlock() {
    for (int weapon = 0; weapon < kGunsInShop; ++weapon)
        if (!getWeaponUnlocked(weapon))
            return weapon;
    return kWeaponCount;
}

int GameManager::getWeaponPowerLevel(int weapon) {
    return store().getInt(key::weaponPower(weapon));
}

void GameManager::addWeaponPowerLevel(int weapon) {
    addToCounter(key::weaponPower(weapon));
    saveCoin();
}

void GameManager::addWeaponCriticalLevel(int weapon) {
    addToCounter(key::weaponCritical(weapon));
    saveCoin();
}

// Four fifths of the base, one more for each level, and up to one more by luck.
int GameManager::getWeaponPower(int weapon) {
    constexpr int kStrongestSteadyGun = 10;
    const int base = gunOf(weapon).power;
    // Weak guns skip both levels and luck: a base of 7 stays 7 at any level. For the rest, base /
    // 5 is at least 2, so the range for luck is never empty.
    if (base <= kStrongestSteadyGun)
        return base;
    // The pistol, base 14, comes to 11.2 at level 0 and to 14 at level 1 before luck is added. The
    // fraction is cut off after the addition, not before.
    return truncated(base * (4.0 + getWeaponPowerLevel(weapon)) / 5 + randomBelow(base / 5));
}

int GameManager::getWeaponPrice(int weapon) {
    return gunOf(weapon).price;
}

void GameManager::setWeaponCollected(int weapon) {
    store().setBool(key::weaponCollected(weapon), true);
}

// Records the purchase only; the price is not looked up here.
void GameManager::setWeaponPurchased(int weapon) {
    store().setBool(key::weaponPurchased(weapon), true);
    saveCoin();
}

bool GameManager::isWeaponPurchased(int weapon) {
    // The starter gun counts as bought without a flag, so it is still owned after reset() has
    // cleared the flags.
    return weapon == kStarterGun || store().getBool(key::weaponPurchased(weapon));
}

void GameManager::setCharacterPurchased(int character) {
    store().setBool(key::characterPurchased(character), true);
    saveCoin();
}

bool GameManager::isCharacterPurchased(int character) {
    // Character 0 is owned from the start, like the starter gun.
    return character == 0 || store().getBool(key::characterPurchased(character));
}

} // namespace zorp
