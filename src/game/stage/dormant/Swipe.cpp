// A quick, long swipe down the screen asks to get off a ledge.

#include "game/stage/HelloWorld.h"

namespace zorp {
namespace {

constexpr float kSwipeSeconds = 0.5f;
constexpr float kSwipeLength = 350;
constexpr float kNotGettingDown = -1;

} // namespace

void HelloWorld::TouchesBegan(const std::vector<Touch>& touches) {
    if (touches.empty())
        return;
    m_touchStart = touches.front().location;
    scheduleOnce(&HelloWorld::resetTouchStart, kSwipeSeconds);
}

// Positions grow upward, so a finger that went from 600 to 240 has moved down 360, enough for a
// swipe if it strayed sideways by less. The last condition keeps further moves from setting the
// height again while a descent is under way.
void HelloWorld::TouchesMoved(const std::vector<Touch>& touches) {
    if (touches.empty())
        return;
    const Vec2 back = m_touchStart - touches.front().location;
    const float down = std::trunc(back.y);
    if (down > kSwipeLength && down > std::abs(std::trunc(back.x)) && m_player->m_getDownY == kNotGettingDown)
        m_player->m_getDownY = m_player->collisionBoundingBox().bottom();
}

void HelloWorld::resetTouchStart(float) {
    m_touchStart = {0, m_winSize.height};
}

} // namespace zorp
