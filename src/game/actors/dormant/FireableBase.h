#pragma once

#include "game/actors/EnemyBase.h"

namespace zorp {

/// A turret: a unit with a gun, whose queued shots the world launches.
class FireableBase : public EnemyBase {
public:
    static FireableBase* create(UnitType type, int hp, float speed, std::string_view frame);

    Weak<Sprite> m_gun;
    float m_aimDuration = 1.5f;
    float m_reloadDuration = 1.5f;
    RefList<Movable> m_queuedShots;
};

} // namespace zorp
