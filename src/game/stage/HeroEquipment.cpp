/*
 * Keeps the names of the pieces each hero wears in the save store and works out his statistics
 * from them. These are computed afresh on each call, so a setter changes the next result but not
 * the live fighter. updatePlayerStat copies the numbers onto m_player, and updatePet rebuilds the
 * pets from their saved switches.
 */
#include "game/core/GameManager.h"
#include "game/core/SaveKeys.h"
#include "game/stage/HelloWorld.h"

namespace zorp {
namespace {

constexpr float kGrowthPerTier = 0.1f;
constexpr float kPetShareOfWeapon = 0.1f;

// updatePet goes through these rows in order, so a kind of pet without a row is not brought out by
// it.
constexpr std::pair<std::string_view, UnitType> kPetSwitches[] = {
    {key::kPetBunnyOn, UnitType::PetBunny},
    {key::kPetCroOn, UnitType::PetCro},
    {key::kPetSlimeOn, UnitType::PetSlime},
};

} // namespace

// A save that never named a piece reads as a reset one leaves it: the sword in hand and no shield. What is
// shown, swapped and sent is then always what the statistics count.

std::string HelloWorld::getWeapon(int hero) {
    return store().getString(key::heroWeapon(hero), "sword");
}

std::string HelloWorld::getHeroWeapon(int hero) {
    return getWeapon(hero);
}

void HelloWorld::setHeroWeapon(int hero, std::string_view name) {
    store().setString(key::heroWeapon(hero), name);
}

std::string HelloWorld::getHelmet(int hero) {
    return store().getString(key::heroHelmet(hero));
}

std::string HelloWorld::getHeroHelmet(int hero) {
    return getHelmet(hero);
}

void HelloWorld::setHeroHelmet(int hero, std::string_view name) {
    store().setString(key::heroHelmet(hero), name);
}

std::string HelloWorld::getShield(int hero) {
    return store().getString(key::heroShield(hero));
}

std::string HelloWorld::getHeroShield(int hero) {
    return getShield(hero);
}

void HelloWorld::setHeroShield(int hero, std::string_view name) {
    store().setString(key::heroShield(hero), name);
}

std::string HelloWorld::getShoes(int hero) {
    return store().getString(key::heroShoes(hero));
}

std::string HelloWorld::getHeroShoes(int hero) {
    return getShoes(hero);
}

void HelloWorld::setHeroShoes(int hero, std::string_view name) {
    store().setString(key::heroShoes(hero), name);
}

// Only the hero's own value grows with the tier; worn pieces are added flat. At tier 5 the factor
// is 1.5, so an own value of 50 with pieces worth 7 gives 75 + 7 = 82.
HelloWorld::HeroStats HelloWorld::getHeroStatsAtTier(int hero, int tier) const {
    const float tierFactor = static_cast<float>(tier) * kGrowthPerTier + 1;
    const auto total = [tierFactor](int own, auto... worn) {
        return truncated(((tierFactor * static_cast<float>(own)) + ... + static_cast<float>(worn)));
    };
    const std::string name = getHeroName(hero);
    const std::string helmet = getHelmet(hero);
    const int level = getHeroLevel(hero);
    return {
        .hp = total(getUnitMaxHP(name, level), getHelmetStat(helmet, "hp")),
        .ap =
            total(getUnitAP(name, level), getWeaponStat(getWeapon(hero), "ap"), getHelmetStat(helmet, "ap")),
        .dp =
            total(getUnitDP(name, level), getHelmetStat(helmet, "dp"), getShieldStat(getShield(hero), "dp")),
        .sp = total(getUnitSP(name), getShoesStat(getShoes(hero), "sp")),
    };
}

int HelloWorld::getHeroMaxHP(int hero) const {
    return getHeroStatsAtTier(hero, getHeroTier(hero)).hp;
}

int HelloWorld::getHeroAP(int hero) const {
    return getHeroStatsAtTier(hero, getHeroTier(hero)).ap;
}

int HelloWorld::getHeroDP(int hero) const {
    return getHeroStatsAtTier(hero, getHeroTier(hero)).dp;
}

int HelloWorld::getHeroSP(int hero) const {
    return getHeroStatsAtTier(hero, getHeroTier(hero)).sp;
}

// Comes from the shield alone and does not grow with the tier. hitPlayer counts it only while the
// shield is up.
int HelloWorld::getHeroGP(int hero) const {
    return getShieldStat(getShield(hero), "gp");
}

// Leaves m_hp as it is, even when the new maximum is lower.
void HelloWorld::updatePlayerStat() {
    const HeroStats stats = getHeroStatsAtTier(0, getHeroTier());
    m_player->m_maxHp = stats.hp;
    m_player->m_ap = stats.ap;
    m_player->m_dp = stats.dp;
    m_player->m_gp = getHeroGP();
    m_player->m_sp = stats.sp;
    m_player->setShield(getHeroShield());
    m_player->setWeapon();
}

// The new maximum must be in place before setHeroHp runs, and the save comes last so that it
// follows that call.
void HelloWorld::fitHealthToEquipment() {
    m_player->m_maxHp = getHeroMaxHP();
    setHeroHp(m_player->m_hp);
    savePlayerHp();
}

// m_pets is emptied before the old pets are detached, so a repeated call replaces them instead of
// doubling them. In walk-in mode none come back.
void HelloWorld::updatePet() {
    for (Pet* pet : std::exchange(m_pets, {}))
        pet->removeFromParent();
    if (m_walkInMode)
        return;
    for (const auto& [switchKey, type] : kPetSwitches)
        if (store().getBool(switchKey))
            addPet(type);
}

void HelloWorld::addPet(UnitType type) {
    Pet* pet = m_batchNode->addChild(Pet::createPet(type));
    m_pets.emplace_back(pet);
    pet->setPosition(Pet::anySpotNear(m_player->position()));
    if (type != UnitType::PetSlime)
        return;

    // A weapon ap of 40 gives the slime 4, while 4 gives only 0.4 and is lifted to 1 below.
    // setHeroWeapon does not refresh this value.
    pet->m_petAp = truncated(kPetShareOfWeapon * static_cast<float>(getWeaponStat(getWeapon(), "ap")));
    if (pet->m_petAp < 1) {
        pet->m_petAp = 1;
        log::info("pet lower than 1");
    }
    log::info("pet ap: {}", pet->m_petAp);
}

} // namespace zorp
