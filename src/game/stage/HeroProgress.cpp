/*
 * Turns EXP rewards into levels and health. Level, EXP, tier and name live in the store under keys
 * per hero, and addHeroExp works on copies that it writes back once the new level is settled. A
 * level gained runs through celebrateLevels to refillHealth, which healMax shares, and setHeroHp
 * passes the result to the HUD.
 */
#include "game/core/GameManager.h"
#include "game/core/SaveKeys.h"
#include "game/hud/HudLayer.h"
#include "game/stage/HelloWorld.h"

namespace zorp {
namespace {

/// One straight stretch of the EXP curve.
struct ExpStretch {
    int firstLevel;
    int perLevel;
    int offset;
};
// Rows must be in rising order of firstLevel, since getMaxExp keeps the last one that fits.
// Neighbours agree at level 10, where both give 330, and at level 30, where both give 3870.
constexpr ExpStretch kExpCurve[] = {{0, 30, 30}, {10, 177, -1440}, {30, 765, -19080}, {40, 3771, -101910}};

} // namespace

int HelloWorld::getHeroLevel(int hero) {
    // Below level 0 the curve would hand out levels for nothing.
    return std::max(0, store().getInt(key::heroLevel(hero)));
}

void HelloWorld::setHeroLevel(int hero, int level) {
    store().setInt(key::heroLevel(hero), level);
}

int HelloWorld::getHeroExp(int hero) {
    return store().getInt(key::heroExp(hero));
}

void HelloWorld::setHeroExp(int hero, int exp) {
    store().setInt(key::heroExp(hero), exp);
}

int HelloWorld::getHeroTier(int hero) {
    return store().getInt(key::heroTier(hero));
}

std::string HelloWorld::getHeroName(int hero) {
    return store().getString(key::heroName(hero));
}

int HelloWorld::getMaxExp(int level) {
    ExpStretch stretch = kExpCurve[0];
    for (const ExpStretch& later : kExpCurve)
        if (level >= later.firstLevel)
            stretch = later;
    // Level 12 falls in the second stretch and needs 12 * 177 - 1440 = 684.
    return truncated(static_cast<double>(level) * stretch.perLevel + stretch.offset);
}

int HelloWorld::getHeroMaxLevel(int hero) const {
    return toInt(getEvolutionStat(getHeroTier(hero), "max level"));
}

void HelloWorld::addHeroExp(int hero, int amount) {
    const int oldLevel = getHeroLevel(hero);
    int exp = clampedSum(getHeroExp(hero), amount);
    // At the cap, EXP stops one short of the next level: at level 10 it can reach 329.
    if (oldLevel >= getHeroMaxLevel(hero))
        return setHeroExp(hero, std::min(exp, getMaxExp(oldLevel) - 1));

    // The tier's cap is not looked at again, so one large reward is never cut short.
    int level = oldLevel;
    // From level 0 with 20 EXP, a reward of 50 makes 70: 30 pays for level 1, and the 40 left is
    // short of the 60 that level 2 needs.
    for (; exp >= getMaxExp(level); ++level)
        exp -= getMaxExp(level);
    if (level > oldLevel) {
        setHeroLevel(hero, level);
        celebrateLevels(level - oldLevel);
    }
    setHeroExp(hero, exp);
    game().getHudLayer()->setExp(level, exp, getMaxExp(level));
}

void HelloWorld::celebrateLevels(int levels) {
    for (int round = 0; round < levels; ++round) {
        const auto start = static_cast<float>(round);
        m_player->showEffect(HeroEffect::Glow, start);
        m_player->showEffect(HeroEffect::Wings, start + 0.1f);
        m_player->showEffect(HeroEffect::Sparkles, start + 0.2f);
        m_player->showEffect(HeroEffect::Sweep, start + 0.1f);
        showLabelFromPool(this, m_player->position() + Vec2{0, 10}, "LEVEL UP", 15, start + 0.2f);
    }
    refillHealth(SoundId::LevelUp);
}

void HelloWorld::setHeroHp(int hp) {
    m_player->m_hp = std::min(hp, m_player->m_maxHp);
    game().getHudLayer()->setEnergy(m_player->m_hp, m_player->m_maxHp);
}

void HelloWorld::healMax() {
    m_player->showEffect(HeroEffect::Sparkles, 0.2f);
    m_player->showEffect(HeroEffect::Sweep, 0.1f);
    refillHealth(SoundId::PowerUp);
}

void HelloWorld::refillHealth(SoundId fanfare) {
    // The new maximum has to be in place first, because setHeroHp cuts hp down to it.
    m_player->m_maxHp = getHeroMaxHP();
    setHeroHp(m_player->m_maxHp);
    playSound(SoundId::Potion);
    playSound(fanfare);
    savePlayerHp();
}

} // namespace zorp
