#pragma once

#include "game/actors/Movable.h"

namespace zorp {

enum class MoveType { Walk = 6, Swim = 11, Fly = 18 };

/// A unit of the stage: the hero, an ally, a monster, a character or a trap.
class EnemyBase : public Movable {
public:
    static EnemyBase* createEnemy(UnitType type, int hp, float speed, std::string_view frame);
    /// A unit that only stands there, facing down, for maps and screens.
    static EnemyBase* createFigure(UnitType type, std::string_view name, std::string_view frame);
    bool initEnemy(UnitType type, int hp, float speed, std::string_view frame);

    /// The empty name takes the shield away.
    void setShield(const std::string& name);
    void showEnergy();
    /// Shows or hides the unit together with its weapon.
    void setPresent(bool present);

    bool m_shieldUp = false;
    /// Takes part in the monsters' steering.
    bool m_combatant = true;
    MoveType m_moveType = MoveType::Walk;
    int m_expReward = 0;
    int m_coinReward = 0;
    Weak<Sprite> m_shieldSprite;

private:
    Weak<Sprite> m_hpBar;
    Weak<Sprite> m_hpBarFill;

public:
    // Dormant: nothing in play reaches these (dormant/).

    static EnemyBase* createEnemy(UnitType type, int hp, float speed, std::string_view frame,
                                  MoveType moveType, int attackRange, int sightRange);
    void hideEnergy();
    void setCurrentMoveType(MoveType type) { m_moveType = type; }
    void runSchedule() override {}
    void stopSchedule();
    virtual void resumeWalking(float dt);
    virtual void movingSchedule(float) {}
};

} // namespace zorp
