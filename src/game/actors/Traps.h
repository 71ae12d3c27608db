#pragma once

#include "game/actors/EnemyBase.h"

namespace zorp {

/// Two seconds out, two seconds in.
class HiddenSpike : public EnemyBase {
public:
    static HiddenSpike* create();
    void update(float dt);
};

/// Creeps to the left and slams to the right.
class SpikeWall : public EnemyBase {
public:
    static SpikeWall* create();
    void update(float dt);
    void encounteredWall() override;

private:
    bool m_hitWall = false;
};

class SwingAxe : public EnemyBase {
public:
    static SwingAxe* create();
};

/// Chases the hero across the whole room.
class FlyingKnife : public EnemyBase {
public:
    static FlyingKnife* create();
};

} // namespace zorp
