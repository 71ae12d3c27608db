/*
 * Rolls all its particles when it is built and afterwards only ages them. `age` runs on the node's
 * schedule, drops those whose life is over, and takes the node out of its parent once none is
 * left. `draw` works out place and colour afresh from the shared age, so no particle is changed
 * after its birth.
 */
#include "engine/draw/ParticleBurst.h"

#include <numbers>
#include <random>

namespace engine {

ParticleBurst::ParticleBurst(std::string_view pictureName, const BurstSettings& settings)
    : m_picture(pictures().get(pictureName)), m_settings(settings) {
    // Dice of its own: how a burst looks must not change what the game rolls next.
    std::minstd_rand dice(static_cast<unsigned>(settings.count));
    // Evenly spread within the variance on either side, but never below 0: a size of 5 with
    // variance 10 gives 0 to 15, and a third of the rolls land on 0.
    const auto about = [&](float value, float variance) {
        return std::max(value + variance * std::uniform_real_distribution<float>(-1, 1)(dice), 0.f);
    };
    constexpr float kPi = std::numbers::pi_v<float>;
    for (int i = 0; i < settings.count; ++i) {
        // Pi give or take pi covers the full circle.
        const float angle = about(kPi, kPi);
        m_particles.push_back(
            {Vec2(std::cos(angle), std::sin(angle)) * about(settings.speed, settings.speedVariance),
             about(settings.life, settings.lifeVariance), about(settings.size, settings.sizeVariance)});
    }
    schedule(&ParticleBurst::age);
}

void ParticleBurst::age(float dt) {
    m_age += dt;
    std::erase_if(m_particles, [this](const Particle& particle) { return particle.life <= m_age; });
    if (m_particles.empty())
        removeFromParent();
}

void ParticleBurst::draw(Canvas& canvas, const Transform& transform, Color tint) {
    for (const Particle& particle : m_particles) {
        // A particle with no life can be drawn before the first `age` removes it, hence the guard
        // against dividing by zero. With a life of 2 at age 0.5 this is 0.25, so an alpha going
        // from 255 to 0 stands at 191.
        const float worn = particle.life > 0 ? m_age / particle.life : 1;
        const Quad quad{Rect::around(particle.velocity * m_age, {particle.size, particle.size}),
                        m_picture.area, mix(m_settings.startColor, m_settings.endColor, worn) * tint};
        canvas.drawQuads(*m_picture.texture, transform, {&quad, 1}, Blend::Normal,
                         m_picture.filterAt(transform));
    }
}

} // namespace engine
