#pragma once

#include "game/actors/Movable.h"

namespace zorp {

/// One zigzag bolt, which passes through its targets and ends at a wall. It stands at its parent's origin, so
/// that every point is in the parent's space.
class Lightning : public Sprite {
public:
    /// The angle is clockwise, in degrees.
    static Lightning* create(std::string_view segmentPicture, std::string_view capPicture, Vec2 origin,
                             float angle, const RefList<Movable>& targets, const std::vector<Rect>& walls);

    std::vector<Vec2> m_joints;
    RefList<Movable> m_hitUnits;

private:
    void addFlash(Vec2 point);
    void addSparks(Vec2 point);
};

/// The cap at the start of one fading stretch of a bolt.
class LightningLine : public Sprite {
public:
    using Sprite::Sprite;

    /// Adds the stretch and both its caps to the parent.
    static LightningLine* createLine(std::string_view segmentPicture, std::string_view capPicture, Vec2 from,
                                     Vec2 to, Node* parent);
};

} // namespace zorp
