/*
 * Hands each frame's time to registered nodes and timers, counting in whole microseconds. A frame
 * first raises the frame number, then advances the nodes' actions, then the timers, and each list
 * is pruned only after its walk. Whatever was stamped with the current number waits for the next
 * frame, so the number must rise before anything runs.
 */
#include "engine/scene/Ticker.h"

namespace engine {
namespace {
constexpr double kMicrosPerSecond = 1e6;
}

Micros toMicros(double seconds) {
    // Rounding to the nearest drops float error: 0.1f is a little over 0.1 but gives exactly
    // 100000.
    return std::llround(seconds * kMicrosPerSecond);
}

void Ticker::add(Node& nodeWithActions) {
    m_actors.emplace_back(&nodeWithActions);
}

void Ticker::add(std::shared_ptr<Timer> timer) {
    m_timers.push_back(std::move(timer));
}

// Both lists grow while they are walked, hence the indexes.
void Ticker::advance(Micros elapsed) {
    ++m_frame;

    for (std::size_t i = 0; i < m_actors.size(); ++i) // NOLINT(modernize-loop-convert)
        if (Node* node = m_actors[i])
            node->advanceActions(static_cast<double>(elapsed) / kMicrosPerSecond, m_frame);
    std::erase_if(m_actors, [](const Weak<Node>& node) {
        // A node without actions is forgotten and its flag cleared, so its next runAction
        // registers it again.
        if (node)
            node->m_knownToTicker = !node->m_actions.empty();
        return !node || !node->m_knownToTicker;
    });

    for (std::size_t i = 0; i < m_timers.size(); ++i) // NOLINT(modernize-loop-convert)
        advance(*m_timers[i], elapsed);
    std::erase_if(m_timers, [](const auto& timer) { return !timer->node; });
}

void Ticker::advance(Timer& timer, Micros elapsed) const {
    Node* node = timer.node;
    if (!node || !node->isTicking() || timer.startedInFrame == m_frame)
        return;
    timer.waited += elapsed;
    timer.sinceLastCall += elapsed;
    if (timer.waited < timer.interval)
        return;

    // The remainder carries over, so a hundred ticks of 0.07 s take seven seconds.
    timer.waited = timer.interval > 0 ? timer.waited % timer.interval : 0;
    // The callback gets the real time since its last call: with an interval of 0.07 s and frames
    // of 0.05 s, the first call gets 0.1 s and 0.03 s carries over.
    const auto seconds = static_cast<double>(std::exchange(timer.sinceLastCall, 0)) / kMicrosPerSecond;
    // Stopped before the call, so that the callback may schedule the same tick again without
    // losing it.
    if (!timer.repeats)
        node->stopTimer(timer.tick);
    (node->*timer.tick)(static_cast<float>(seconds));
}

} // namespace engine
