#include "game/stage/HelloWorld.h"

namespace zorp {
namespace {

constexpr float kHitStopTime = 0.07f;

} // namespace

void HelloWorld::pauseLayer() {
    holdActors(true);
}

void HelloWorld::resumeLayer() {
    holdActors(false);
}

void HelloWorld::holdActors(bool held) {
    const auto hold = [held](Node* actor) { held ? actor->pause() : actor->resume(); };
    std::ranges::for_each(m_enemies, hold);
    // The coins on the floor and the skulls that announce a return or an impact keep the world's time too,
    // or their few seconds would run out behind a screen.
    for (const auto* list : {&m_playerShots, &m_enemyShots, &m_fieldItems, &m_pickups})
        std::ranges::for_each(*list, hold);
    std::ranges::for_each(m_skullMarks, hold);
    if (m_player)
        hold(m_player);
    m_actorsHeld = held;
    m_paused = held;
}

void HelloWorld::startHitStop() {
    shakeScreen(1);
    // The hits of one volley share one stop.
    if (std::exchange(m_paused, true))
        return;
    runAction(sequence(delay(kHitStopTime), call([this] { m_paused = m_actorsHeld; })));
}

} // namespace zorp
