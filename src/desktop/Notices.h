#pragma once

#include "engine/store/Store.h"

#include <deque>
#include <string>

namespace desktop {

/// Tells the player, one card at a time, of a damaged save, a failing disk and whatever the game asks to say.
class Notices {
public:
    /// The game must have been launched.
    Notices();
    ~Notices();
    Notices(const Notices&) = delete;
    Notices& operator=(const Notices&) = delete;

    /// Call it between frames.
    void update();

private:
    struct Notice {
        std::string title;
        std::string text;
    };

    std::deque<Notice> m_waiting;
    engine::Store::Trouble m_lastTrouble = engine::Store::Trouble::None;
};

} // namespace desktop
