#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// Whole microseconds, so that 0.1 s is always five frames of 0.02 s.
using Micros = std::int64_t;
Micros toMicros(double seconds);

/// One scheduled member function of a node.
struct Timer {
    /// Null once the timer has been stopped.
    Node* node = nullptr;
    Node::Tick tick = nullptr;
    bool repeats = false;
    Micros interval = 0;
    Micros waited = 0;
    Micros sinceLastCall = 0;
    std::uint64_t startedInFrame = 0;
};

/// Gives each frame's time to the actions and then to the schedules, both in the order of their registration.
class Ticker {
public:
    void add(Node& nodeWithActions);
    void add(std::shared_ptr<Timer> timer);
    void advance(Micros elapsed);

    /// The frame under way or, between frames, the last one.
    std::uint64_t frame() const { return m_frame; }

private:
    void advance(Timer& timer, Micros elapsed) const;

    std::uint64_t m_frame = 0;
    std::vector<Weak<Node>> m_actors;
    std::vector<std::shared_ptr<Timer>> m_timers;
};

} // namespace engine
