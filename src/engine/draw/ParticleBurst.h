#pragma once

#include "engine/draw/Pictures.h"
#include "engine/scene/Node.h"

namespace engine {

struct BurstSettings {
    int count = 100;
    /// Each particle lives this long, give or take the variance.
    float life = 1;
    float lifeVariance = 0;
    float speed = 70;
    float speedVariance = 40;
    float size = 15;
    float sizeVariance = 10;
    Color startColor;
    Color endColor{255, 255, 255, 0};
};

/// Particles that fly apart from the node's position. It removes itself when the last has died.
class ParticleBurst : public Node {
public:
    ParticleBurst(std::string_view pictureName, const BurstSettings& settings);

protected:
    void draw(Canvas& canvas, const Transform& transform, Color tint) override;

private:
    struct Particle {
        Vec2 velocity;
        float life;
        float size;
    };
    void age(float dt);

    Picture m_picture;
    BurstSettings m_settings;
    std::vector<Particle> m_particles;
    float m_age = 0;
};

} // namespace engine
