/*
 * Drives a tree of actions frame by frame: tweens are the leaves that change the node, and groups
 * hand the frame's time down to their parts. Time travels by reference, so a step spends what it
 * needs and its successor receives the rest within the same frame. Each advance stores its result
 * in m_ended, which lets a side-by-side group skip finished strands, and a group rewinds its parts
 * before another round. The stopped flag is read again after each part, because a callback inside
 * that part may just have set it.
 */
#include "engine/action/Action.h"

#include <algorithm>
#include <numbers>

namespace engine {
namespace {

// Durations are floats; without this, a wait of 0.1 s would overshoot its fifth frame by a hair.
constexpr double kRoundingSlack = 1e-5;

} // namespace

Action Action::tween(float seconds, Begin begin) {
    Action action;
    action.m_seconds = std::max(seconds, 0.f);
    action.m_begin = std::move(begin);
    return action;
}

Action Action::inTurn(std::vector<Action> steps, int times) {
    Action action;
    action.m_kind = Kind::InTurn;
    action.m_parts = std::move(steps);
    action.m_times = times;
    return action;
}

Action Action::atOnce(std::vector<Action> strands) {
    Action action;
    action.m_kind = Kind::AtOnce;
    action.m_parts = std::move(strands);
    return action;
}

Action Action::eased(Curve curve, float shape) {
    m_curve = curve;
    m_curveShape = shape;
    return std::move(*this);
}

Action Action::easeIn(float rate) && {
    return eased([](float t, float r) { return std::pow(t, r); }, rate);
}

Action Action::easeOut(float rate) && {
    return eased([](float t, float r) { return 1 - std::pow(1 - t, r); }, rate);
}

Action Action::easeInOut(float rate) && {
    // Both halves meet at 0.5. With a rate of 2, a progress of 0.25 gives 0.125 and 0.75 gives
    // 0.875.
    return eased(
        [](float t, float r) { return t < 0.5f ? std::pow(2 * t, r) / 2 : 1 - std::pow(2 - 2 * t, r) / 2; },
        rate);
}

Action Action::easeElasticOut(float period) && {
    return eased(
        [](float t, float p) {
            return 1 - std::exp2(-10 * t) * std::cos(2 * std::numbers::pi_v<float> * t / p);
        },
        period);
}

Action Action::finishingWhenStopped() && {
    m_finishesWhenStopped = true;
    return std::move(*this);
}

bool Action::advance(Node& node, double& seconds, const bool& stopped) {
    switch (m_kind) {
    case Kind::Tween: m_ended = advanceTween(node, seconds); break;
    case Kind::InTurn: m_ended = advanceInTurn(node, seconds, stopped); break;
    case Kind::AtOnce: m_ended = advanceAtOnce(node, seconds, stopped); break;
    }
    return m_ended;
}

bool Action::advanceTween(Node& node, double& seconds) {
    // The node is read on the first advance, not when the action is built, so a later step starts
    // from where earlier ones left the node. Rewinding clears m_apply, so each round reads it
    // afresh.
    if (!m_apply && m_begin)
        m_apply = m_begin(node);
    m_elapsed += seconds;
    // A 0.5 s tween that stands at 0.4 and is given 0.25 reaches 0.65 and hands back 0.15.
    seconds = std::max(m_elapsed - m_seconds, 0.0);

    const bool ended = m_elapsed + kRoundingSlack >= m_seconds;
    if (m_apply) {
        // A tween of zero length has already ended here, which avoids dividing by zero.
        const float progress = ended ? 1 : static_cast<float>(m_elapsed / m_seconds);
        // The last call skips the curve, since an elastic one does not land exactly on 1.
        m_apply(node, m_curve && !ended ? m_curve(progress, m_curveShape) : progress);
    }
    return ended;
}

bool Action::advanceInTurn(Node& node, double& seconds, const bool& stopped) {
    while (m_times == kForever || m_round < m_times) {
        // The -1 marks a round resumed from an earlier frame, which the check for empty rounds
        // must let through.
        const double atStartOfRound = m_currentPart == 0 ? seconds : -1;
        for (; m_currentPart < m_parts.size(); ++m_currentPart)
            if (!m_parts[m_currentPart].advance(node, seconds, stopped) || stopped)
                return false;

        // Rewinding also zeroes m_round, so the count is carried across it.
        const int round = m_round + 1;
        rewind();
        m_round = round;
        // An endless round that takes no time would never let the frame end.
        if (m_times == kForever && seconds >= atStartOfRound - kRoundingSlack && atStartOfRound >= 0)
            return false;
    }
    return true;
}

bool Action::advanceAtOnce(Node& node, double& seconds, const bool& stopped) {
    const double given = seconds;
    bool allEnded = true;
    for (Action& strand : m_parts) {
        if (strand.m_ended)
            continue;
        double unspent = given;
        allEnded &= strand.advance(node, unspent, stopped);
        // The longest strand decides what is left: given 0.5, strands needing 0.1 and 0.3 leave
        // 0.2.
        seconds = std::min(seconds, unspent);
        if (stopped)
            return false;
    }
    return allEnded;
}

void Action::rewind() {
    m_apply = nullptr;
    m_elapsed = 0;
    m_currentPart = 0;
    m_round = 0;
    m_ended = false;
    for (Action& part : m_parts)
        part.rewind();
}

void Action::abandon(Node& node) {
    // A tween that has not begun has no m_apply and leaves the node untouched.
    if (m_finishesWhenStopped && m_apply && !m_ended)
        m_apply(node, 1);
    for (Action& part : m_parts)
        part.abandon(node);
}

} // namespace engine
