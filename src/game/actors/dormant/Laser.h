#pragma once

#include "game/actors/Movable.h"

namespace zorp {

/// A steady beam that ends at the first wall or target. Both are in the space of the laser's parent.
class Laser : public Sprite {
public:
    static Laser* create(std::string_view beamPicture, std::string_view tipPicture,
                         std::string_view animation);
    bool init(std::string_view beamPicture, std::string_view tipPicture, std::string_view animation);

    /// The angle is clockwise, in degrees.
    void setLaser(Vec2 position, float angle);
    void setLaserOn(bool) { setVisible(true); }
    /// Only the tip's animation changes.
    void changeLook(std::string_view beamPicture, std::string_view tipPicture, std::string_view animation);
    void updateLaser(float dt);

    std::vector<Rect> m_walls;
    RefList<Movable> m_targets;
    Weak<Movable> m_hitUnit;

private:
    void animateTip(std::string_view animation);
    Movable* targetAt(Vec2 point) const;
    void pulse(float dt);
    void addSpark();

    Weak<Sprite> m_beam;
    Weak<Sprite> m_tip;
    std::string m_tipPicture;
    float m_angle = 0;
    float m_thickness = 1;
    float m_pulseTimer = 0;
    bool m_swelling = false;
};

} // namespace zorp
