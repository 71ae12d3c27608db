#pragma once

#include "Senses.h"
#include "drive/Driver.h"

namespace zorp::bot {

inline constexpr Key kA = Key::Z;
inline constexpr Key kB = Key::X;
inline constexpr Key kStart = Key::I;
inline constexpr Key kSelect = Key::U;

/// A little slower than the game allows, as a thumb is.
inline constexpr double kSecondsPerSwing = 0.6;

/// The bot's thumbs. Every operation but `aim` lets at least one frame pass.
class Pad {
public:
    explicit Pad(drive::Driver& driver) : m_driver(driver) {}

    /// Holds that arrow, and no other.
    void aim(Direction direction);
    void walk(Direction direction);
    void rest() { walk(Direction::None); }
    void jab(Key button);
    /// A, unless the thumb is still on its way back from the last time.
    void swing();
    /// At the pace of somebody reading a menu.
    void press(Key button);
    void press(Direction arrow);
    void wait(double seconds);
    /// Throws when the game keeps the player waiting for half a minute.
    void waitUntil(std::string_view what, const std::function<bool()>& condition);

private:
    drive::Driver& m_driver;
    Direction m_held = Direction::None;
    double m_lastSwing = 0;
};

} // namespace zorp::bot
