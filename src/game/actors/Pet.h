#pragma once

#include "game/actors/Movable.h"

namespace zorp {

/// The bunny fetches dropped items, the slime bites monsters and the cro keeps the hero company.
class Pet : public Movable {
public:
    static Pet* createPet(UnitType type);
    /// Somewhere within a tile of the hero.
    static Vec2 anySpotNear(Vec2 hero);
    void update(float dt);

private:
    void hunt(HelloWorld& stage, float dt);
    void fetch(HelloWorld& stage, float dt);
    void followPlayer();
    void stepToward(Vec2 goal);
    void setPositionWithFacing(Vec2 point);

    float m_attackCooldown = 0;
    float m_attackInterval = 2;
    float m_refusalTime = 0;
    /// A spot near the hero; the origin stands for none.
    Vec2 m_followTarget;
};

} // namespace zorp
