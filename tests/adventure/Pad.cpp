/*
 * Turns the bot's decisions into key presses and lets the game run on after them. `aim` keeps at
 * most one arrow key down and remembers it in `m_held`; resting, waiting and pressing go through
 * it, so they let go of the arrow too. Time passes only through the driver's `step` and `wait`.
 */
#include "Pad.h"

namespace zorp::bot {
namespace {

constexpr double kMenuPace = 0.2;
constexpr double kPatience = 30;

Key keyOf(Direction arrow) {
    constexpr std::array kArrows{Key::Up, Key::Right, Key::Down, Key::Left};
    return kArrows.at(toInt(arrow));
}

bool wouldDash(Direction direction) {
    return hero().m_dashUnlocked && world().m_lastMoveDirection == direction && world().m_dashWindow > 0;
}

} // namespace

void Pad::aim(Direction direction) {
    // A new scene forgets what is held, so the game's idea of it counts too.
    if (direction == m_held && direction == game().heldDirection())
        return;
    if (m_held != Direction::None)
        input().keyUp(keyOf(std::exchange(m_held, Direction::None)));
    // While `wouldDash` holds, the press is put off: `m_held` stays `None`, so a later call with
    // the same arrow tries again.
    if (direction != Direction::None && !wouldDash(direction))
        input().keyDown(keyOf(m_held = direction));
}

void Pad::walk(Direction direction) {
    aim(direction);
    m_driver.step();
}

void Pad::jab(Key button) {
    input().keyDown(button);
    input().keyUp(button);
    rest();
}

void Pad::swing() {
    if (wallClock().now() - m_lastSwing < kSecondsPerSwing)
        return rest();
    m_lastSwing = wallClock().now();
    jab(kA);
}

void Pad::press(Key button) {
    jab(button);
    wait(kMenuPace);
}

void Pad::press(Direction arrow) {
    aim(Direction::None);
    press(keyOf(arrow));
}

void Pad::wait(double seconds) {
    aim(Direction::None);
    m_driver.wait(seconds);
}

void Pad::waitUntil(std::string_view what, const std::function<bool()>& condition) {
    const double deadline = wallClock().now() + kPatience;
    do {
        if (wallClock().now() > deadline)
            throw std::runtime_error(fmt::format("waited in vain for {}", what));
        // A frame passes before the first test, so that a press just made can show its effect.
        rest();
    } while (!condition());
}

} // namespace zorp::bot
