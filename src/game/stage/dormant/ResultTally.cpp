// The result of a run, counted up line by line into a score.

#include "game/core/GameManager.h"
#include "game/hud/Screen.h"
#include "game/stage/HelloWorld.h"

namespace zorp {
namespace {

constexpr int kCursorOrder = 99990;

struct Step {
    int count;
    int points;
};

// One row of the tally. next is asked only while something remains, so its argument is above zero;
// format turns the running count, not the points, into text.
struct Line {
    /// Its number is on the label of this name followed by "Value".
    std::string_view label;
    int (*goal)();
    Step (*next)(int remaining);
    std::string (*format)(int count) = std::to_string;
};

template <int Points>
Step oneByOne(int) {
    return {1, Points};
}

// Each coin is worth 10 points however it is counted. Exactly ten left no longer makes a bundle:
// 20 coins take one step of ten and then ten single steps, 200 points in all.
Step coinsInTens(int remaining) {
    const int coins = remaining > 10 ? 10 : 1;
    return {coins, 10 * coins};
}

// A begun minute pays as much as a full one: 150 seconds left go in steps of 60, 60 and 30, for
// 1800 points.
Step minuteByMinute(int remaining) {
    return {std::min(remaining, kSecondsPerMinute), 600};
}

// The count is of seconds left, but the label shows seconds used: a count of 90 reads as 58:30.
std::string timeTaken(int secondsLeft) {
    const int seconds = kSecondsPerHour - secondsLeft;
    return fmt::format("{:2}:{:2}", seconds / kSecondsPerMinute, seconds % kSecondsPerMinute);
}

constexpr Line kLines[] = {
    {"lblKill", [] { return game().m_runKills; }, oneByOne<100>},
    {"lblDestroy", [] { return game().m_runDestroyed; }, oneByOne<10>},
    {"lblCoin", [] { return game().m_runCoins; }, coinsInTens},
    {"lblRoom", [] { return game().m_runRooms; }, oneByOne<500>},
    {"lblBoss", [] { return game().m_runBosses; }, oneByOne<10000>},
    {"lblTime", [] { return game().m_runTimed ? truncated(game().m_runTimeLeft) : 0; }, minuteByMinute,
     timeTaken},
};
// A row's index here is also its index in m_resultCounts, so the two must grow together.
static_assert(std::size(kLines) == std::tuple_size_v<decltype(HelloWorld::m_resultCounts)>);

void showLine(Node* screen, const Line& line, int count) {
    screen->need(line.label)->setVisible(true);
    setText(screen, fmt::format("{}Value", line.label), line.format(count))->setVisible(true);
}

Sprite* addRing(Node* parent, Vec2 position, float degreesPerSecond) {
    auto* ring = parent->add<Sprite>("targetWhite.png");
    ring->setPosition(position);
    ring->runAction(forever(rotateBy(1, degreesPerSecond)));
    return ring;
}

void offerOk(Node* screen) {
    Node* ok = screen->need("lblOk");
    ok->setVisible(true);
    Sprite* cursor = addRing(screen, ok->position() - Vec2{20, 0}, 100);
    cursor->setZOrder(kCursorOrder);
    // This ring is a child of the first and inherits its spin, so it turns at 100 - 160 = -60
    // degrees a second on the screen.
    addRing(cursor, cursor->contentSize().centre(), -160)->setScale(0.7f);
}

} // namespace

// Each call takes one step on the first unfinished line and returns, so a line appears only once
// those above it are complete. Finished lines, and those with a goal of zero, are passed over in
// the same call. When none has anything left, the OK label is offered, and the next call
// unschedules the tally.
void HelloWorld::updateResult(float) {
    if (m_resultTallied || !m_resultLayer)
        return unschedule(&HelloWorld::updateResult);

    for (std::size_t index = 0; index < std::size(kLines); ++index) {
        const Line& line = kLines[index];
        int& count = m_resultCounts[index];
        const int remaining = line.goal() - count;
        const Step step = remaining > 0 ? line.next(remaining) : Step{};
        count += step.count;
        m_resultScore = clampedSum(m_resultScore, step.points);
        showLine(m_resultLayer, line, count);
        setText(m_resultLayer, "lblTotalScoreValue", m_resultScore);
        if (remaining > 0)
            return;
    }
    offerOk(m_resultLayer);
    m_resultTallied = true;
}

} // namespace zorp
