// A node's actions and schedules.

#include "engine/scene/Director.h"

namespace engine {

// Shared ownership keeps an action at its address while callbacks make m_actions grow, so a
// reference to it stays good through its advance.
struct Node::RunningAction {
    Action action;
    int tag = kNoTag;
    std::uint64_t startedInFrame = 0;
    bool stopped = false;

    // The mark comes before abandon, so whatever that sets off already finds the action stopped
    // and does not stop it twice.
    void stop(Node& node) {
        stopped = true;
        action.abandon(node);
    }
};

void Node::runAction(Action action, int tag) {
    Ticker& ticker = director().ticker();
    // The frame stamp keeps an action started by a callback in frame 7 from being given frame 7's
    // time; its first advance is in frame 8.
    m_actions.push_back(
        std::make_shared<RunningAction>(RunningAction{std::move(action), tag, ticker.frame()}));
    // One registration serves all of the node's actions. Ticker::advance resets the flag when it
    // drops the node.
    if (!std::exchange(m_knownToTicker, true))
        ticker.add(*this);
}

// Stops every running action that carries the tag, not just the first.
void Node::stopAction(int tag) {
    for (const auto& running : m_actions)
        if (running->tag == tag && !running->stopped)
            running->stop(*this);
}

void Node::stopAllActions() {
    for (const auto& running : m_actions)
        if (!running->stopped)
            running->stop(*this);
}

bool Node::hasActions() const {
    return std::ranges::any_of(m_actions, [](const auto& running) { return !running->stopped; });
}

// Stopping only marks an action, and only this function erases one, so a callback can do what it likes.
void Node::advanceActions(double seconds, std::uint64_t frame) {
    // The size is read anew each turn because callbacks may append. If one makes the node stop
    // ticking, the remaining actions get no time this frame.
    for (std::size_t i = 0; i < m_actions.size() && isTicking(); ++i) {
        RunningAction& running = *m_actions[i];
        // A fresh copy for each action, so that all start from the whole frame's time.
        double unspent = seconds;
        if (!running.stopped && running.startedInFrame != frame &&
            running.action.advance(*this, unspent, running.stopped))
            running.stopped = true;
    }
    std::erase_if(m_actions, [](const auto& running) { return running->stopped; });
}

void Node::startTimer(Tick tick, float seconds, bool repeats) {
    // A repeating timer that is scheduled again keeps the time it has waited: after 0.3 s, a
    // change from 1 s to 0.5 s leaves 0.2 s to go.
    if (Timer* timer = findTimer(tick); timer && timer->repeats && repeats) {
        timer->interval = toMicros(seconds);
        return;
    }
    // Removing the old entry first keeps at most one timer for a tick.
    stopTimer(tick);
    Ticker& ticker = director().ticker();
    m_timers.push_back(std::make_shared<Timer>(Timer{.node = this,
                                                     .tick = tick,
                                                     .repeats = repeats,
                                                     .interval = toMicros(seconds),
                                                     .startedInFrame = ticker.frame()}));
    ticker.add(m_timers.back());
}

void Node::stopTimer(Tick tick) {
    if (Timer* timer = findTimer(tick)) {
        // The ticker shares the timer, and the null node tells it to skip the timer and later drop
        // it.
        timer->node = nullptr;
        std::erase_if(m_timers, [](const auto& entry) { return !entry->node; });
    }
}

Timer* Node::findTimer(Tick tick) const {
    const auto found =
        std::ranges::find_if(m_timers, [tick](const auto& timer) { return timer->tick == tick; });
    return found == m_timers.end() ? nullptr : found->get();
}

void Node::unscheduleAll() {
    for (const auto& timer : m_timers)
        timer->node = nullptr;
    m_timers.clear();
}

} // namespace engine
