/*
 * Plays the game with weighted random moves and has it checked after every frame. play() calls
 * makeMove() until enough frames have passed. A move sends keys and touches or calls the handheld,
 * whose afterFrame leads back to watchFrame(), and a check that fails throws from there through
 * the move to the caller of play(). Every choice is rolled on the same dice, so one roll more or
 * less changes all later moves of a seed.
 */
#include "Monkey.h"

#include "Checks.h"
#include "Paths.h"
#include "game/hud/VirtualJoystickSkin.h"
#include "game/hud/VirtualPadButton.h"
#include "game/town/QuestRow.h"

namespace zorp::monkey {
namespace {

constexpr int kFramesBetweenDrawings = 50;
constexpr int kFramesBetweenAudits = 10;
constexpr int kHabit = 6;

bool isOnScreen() {
    return hud() && hud()->m_currentPopup;
}

// Whatever is neither this nor a screen is treated as talk, and that includes the logo, the title
// and the end of a stage.
bool isInPlay() {
    const bool playing = game().m_gameMode == GameMode::Play || game().m_gameMode == GameMode::Arena;
    return playing && world() && !isOnScreen() && !world()->m_eventRunning && !world()->m_stageOver;
}

// Leaves only widgets that are shown and take touches, so a tap on one of them has a chance to do
// something.
std::vector<Node*> buttonsUnder(Node* root) {
    std::vector<Node*> buttons = nodesUnder(root);
    std::erase_if(buttons, [](Node* node) {
        const auto* widget = dynamic_cast<Widget*>(node);
        return !widget || !widget->isTouchEnabled() || !widget->isShown();
    });
    return buttons;
}

} // namespace

// clang-format off
const Monkey::Move Monkey::kMoves[] = {
    //                                    play screen talk
    {"key",        &Monkey::pressKey,       40,   20,   30},
    {"mash",       &Monkey::mashKeys,       15,   10,   20},
    {"finger",     &Monkey::moveFinger,     25,   20,   25},
    {"tap",        &Monkey::tapWidget,       6,   60,   10},
    {"hold",       &Monkey::holdWidget,      6,    8,    4},
    {"screen",     &Monkey::workScreen,      0,  120,    0},
    {"open",       &Monkey::openScreen,      8,    0,    3},
    {"listen",     &Monkey::listen,          0,    0,   50},
    {"idle",       &Monkey::idle,            4,   12,   12},
    {"visit",      &Monkey::visitCharacter, 45,    0,    0},
    {"leave",      &Monkey::leaveRoom,       6,    0,    0},
    {"fight",      &Monkey::fight,          20,    0,    0},
    {"gather",     &Monkey::gather,         15,    0,    0},
    {"wound",      &Monkey::wound,           3,    0,    0},
    {"clock",      &Monkey::jumpClock,       1,    2,    1},
    {"lose focus", &Monkey::loseFocus,       6,    6,    6},
    {"restart",    &Monkey::restart,         1,    1,    1},
    {"stop",       &Monkey::stop,            5,    6,    3},
};
// clang-format on

Monkey::Monkey(Handheld& handheld, Dice& dice, Coverage& coverage, Save save)
    : m_handheld(handheld),
      m_dice(dice),
      m_coverage(coverage),
      m_save(save),
      m_habit(&kMoves[dice.below(std::ssize(kMoves))]) {
    m_handheld.afterFrame = [this] { watchFrame(); };
}

Monkey::~Monkey() {
    // The hook holds a pointer to this monkey, and the handheld lives on.
    m_handheld.afterFrame = nullptr;
}

void Monkey::play(int frames) {
    // Moves are not cut short, so the last one may run past the end. Some moves run no frame at
    // all, and the loop simply makes another.
    for (const int end = m_handheld.frames() + frames; m_handheld.frames() < end;)
        makeMove();
    stop();
}

void Monkey::watchFrame() {
    if (m_handheld.frames() % kFramesBetweenDrawings == 0)
        checkDrawing();
    // An absurd save may hold items that no table knows, which these two would report.
    if (m_save == Save::Sound && m_handheld.frames() % kFramesBetweenAudits == 0) {
        checkAssets();
        checkBelongings();
    }
    checkScene();
    m_coverage.look();
}

void Monkey::makeMove() {
    // Agreeing to every reset would keep the monkey at the start of the story.
    if (hud() && hud()->m_abDialog && !m_dice.oneIn(5))
        return m_handheld.press(kB);

    // Picks the column of the table that fits the moment, as a pointer to the member.
    const auto weight = isOnScreen() ? &Move::onScreen : isInPlay() ? &Move::inPlay : &Move::inTalk;
    // In play the weights add up to 206. A monkey whose habit is "visit" has 270 for it instead of
    // 45, so it makes that move 270 times in 431. A weight of zero stays zero, whatever the habit.
    const auto weightOf = [&](const Move& move) { return move.*weight * (&move == m_habit ? kHabit : 1); };
    int total = 0;
    for (const Move& move : kMoves)
        total += weightOf(move);
    const Move* move = kMoves;
    // Walks down the table until the roll is used up. Without a habit among them, a roll of 50 in
    // play passes "key" with 40, and the 10 left fall to "mash" with 15. The roll is below the
    // total, so this stops within the table, and never on a weight of zero.
    for (int roll = m_dice.below(total); (roll -= weightOf(*move)) >= 0;)
        ++move;

    log::info("monkey: frame {}, {}", m_handheld.frames(), move->name);
    (this->*move->make)();
}

// Hands

Key Monkey::anyKey() {
    if (m_dice.oneIn(10))
        return m_dice.pick({Key::Escape, Key::Tab, Key::Enter, Key::Digit1, Key::Digit9, Key::C, Key::E,
                            Key::W, Key::Z, Key::X, Key::PadLeft, Key::PadCentre});
    // A stands in the list three times, as it is the key that gets things done.
    return m_dice.oneIn(2) ? m_dice.pick(kArrows) : m_dice.pick({kA, kA, kA, kB, kB, kStart, kSelect});
}

Vec2 Monkey::anyPoint() {
    if (!hud() || m_dice.oneIn(6))
        return {m_dice.below(static_cast<int>(director().winSize().width)),
                m_dice.below(static_cast<int>(director().winSize().height))};
    if (const auto buttons = buttonsUnder(hud()); !buttons.empty() && m_dice.oneIn(2))
        return m_dice.pick(buttons)->screenBox().centre();
    if (m_dice.oneIn(2))
        return m_dice.pick(hud()->m_padButtons)->position();
    // The points fill a square around the stick's base, so some pull it and others may miss it.
    constexpr int kStickReach = 120;
    return hud()->m_joystickBase->position() +
           Vec2{m_dice.between(-kStickReach, kStickReach), m_dice.between(-kStickReach, kStickReach)};
}

Vec2 Monkey::anyWidget() {
    const auto buttons = isOnScreen() ? buttonsUnder(hud()->m_currentPopup) : std::vector<Node*>{};
    // A screen without buttons, or no screen at all, still gives a point to touch.
    return buttons.empty() ? anyPoint() : m_dice.pick(buttons)->screenBox().centre();
}

void Monkey::pressKey() {
    const Key key = anyKey();
    // May be zero frames: the key then goes down and up before the game takes a step.
    m_handheld.press(key, m_dice.oneIn(8) ? m_dice.below(80) : m_dice.below(6));
}

/// Often several within one frame, and some stay down.
void Monkey::mashKeys() {
    for (int left = m_dice.between(2, 10); left > 0; --left) {
        const Key key = anyKey();
        input().keyDown(key);
        m_handheld.run(m_dice.below(2));
        // One key in six stays down until it is pressed again and let go, or until loseFocus().
        if (!m_dice.oneIn(6))
            input().keyUp(key);
    }
}

void Monkey::moveFinger() {
    const int id = m_dice.below(static_cast<int>(m_fingers.size()));
    std::optional<Vec2>& finger = m_fingers[id];
    // A finger that is up always goes down. One that is down moves one time in four, and is lifted
    // otherwise.
    if (!finger || m_dice.oneIn(4)) {
        const TouchPhase phase = finger ? TouchPhase::Moved : TouchPhase::Began;
        finger = anyPoint();
        input().touch(phase, {id, *finger});
    } else {
        const TouchPhase phase = m_dice.oneIn(8) ? TouchPhase::Cancelled : TouchPhase::Ended;
        input().touch(phase, {id, *finger});
        finger.reset();
    }
    m_handheld.run(m_dice.below(4));
}

void Monkey::holdWidget() {
    // The first id after those of moveFinger(), so the moves made meanwhile cannot lift the thumb.
    const Touch thumb{static_cast<int>(m_fingers.size()), anyWidget()};
    input().touch(TouchPhase::Began, thumb);
    for (int moves = m_dice.between(1, 3); moves > 0; --moves)
        makeMove();
    input().touch(TouchPhase::Ended, thumb);
}

void Monkey::tapWidget() {
    // Chosen once, so a second tap falls on the same spot even if the first has closed the screen.
    const Vec2 point = anyWidget();
    for (int taps = m_dice.between(1, 2); taps > 0; --taps)
        m_handheld.tap(point);
}

void Monkey::workScreen() {
    for (int steps = m_dice.below(3); steps > 0; --steps)
        m_handheld.press(m_dice.pick(kArrows));
    for (int presses = m_dice.between(1, 2); presses > 0; --presses)
        m_handheld.press(m_dice.oneIn(12) ? kB : kA);
    // Sometimes to the very frame on which a confirmation ends.
    if (hud() && hud()->m_isBusy)
        m_handheld.run(m_dice.between(44, 52));
}

void Monkey::openScreen() {
    m_handheld.press(m_dice.oneIn(4) ? kSelect : kStart);
    tapWidget();
}

void Monkey::listen() {
    // Stops as soon as the hero can walk or a screen opens, where other moves have more to do.
    for (int presses = m_dice.between(1, 12); presses > 0 && !isInPlay() && !isOnScreen(); --presses) {
        m_handheld.press(game().m_gameMode == GameMode::Title ? kStart : kA);
        m_handheld.run(m_dice.below(6));
    }
}

void Monkey::idle() {
    m_handheld.run(m_dice.below(m_dice.oneIn(10) ? 300 : 30));
}

// Errands

void Monkey::visitCharacter() {
    const auto quest = QuestRow::running(world()->m_npcEvent);
    Node* client = quest ? world()->getNPC(quest->client()) : nullptr;
    // Going to the client of the running quest half of the time moves the story on. Random visits
    // alone would seldom do so.
    walkTo(client && m_dice.oneIn(2) ? client : anyOf(world()->m_npcs));
}

void Monkey::leaveRoom() {
    Node* entrance = world()->m_dungeonEntrance;
    walkTo(entrance && m_dice.oneIn(2) ? entrance : anyOf(world()->m_doors));
}

void Monkey::fight() {
    constexpr float kReach = 24;
    // A weak reference, because a blow can remove the foe, which ends the loop.
    const Weak<Node> foe = anyOf(m_dice.oneIn(5) ? world()->m_destructables : world()->m_enemies);
    for (int blows = m_dice.between(1, 5); blows > 0 && foe; --blows) {
        walkTo(foe, kReach);
        m_handheld.press(kA, m_dice.oneIn(8) ? 70 : 8);
    }
}

void Monkey::gather() {
    const Weak<Node> thing = m_dice.oneIn(4) ? anyOf(world()->m_switches) : anyOf(world()->m_pickups);
    if (!thing)
        return;
    walkTo(thing, 4);
    m_handheld.press(kB);
}

// Asks for the way again at every stride, since the goal and whatever stands in between can move.
// After 180 strides, which are 360 frames, it gives up. With nearEnough at 0 the distance never
// ends the walk.
void Monkey::walkTo(const Weak<Node>& goal, float nearEnough) {
    constexpr int kStrideFrames = 2;
    constexpr int kLongestWalk = 180;
    // Keys and fingers left down would pull the hero off course. One walk in five puts up with
    // them.
    if (goal && !m_dice.oneIn(5))
        loseFocus();

    Key held = Key::None;
    for (int strides = 0; strides < kLongestWalk && goal && isInPlay(); ++strides) {
        const auto way = wayTo(goal->position());
        if (!way || (goal->position() - world()->m_player->position()).length() < nearEnough)
            break;
        if (const Key arrow = kArrows[toInt(*way)]; arrow != held) {
            // Lets go of the old arrow before the new one goes down, and only when the direction
            // changes.
            input().keyUp(std::exchange(held, arrow));
            input().keyDown(held);
        }
        m_handheld.run(kStrideFrames);
    }
    input().keyUp(held);
}

// Fate

/// Brings on the deaths that would take a monkey hours: the dragons', and the hero's own.
void Monkey::wound() {
    // Leaves one point at most, so that the next hit is the last. Units already below that stay as
    // they are.
    for (EnemyBase* unit : m_dice.oneIn(3) ? world()->m_allies : world()->m_enemies)
        unit->m_hp = std::min(unit->m_hp, 1);
}

void Monkey::jumpClock() {
    // The range is rolled first. A single roll over 400 days would hardly ever give a jump of
    // minutes or hours.
    const int seconds = m_dice.below(m_dice.pick({kSecondsPerHour, kSecondsPerDay, 400 * kSecondsPerDay}));
    // Either time passes, or the player moves the device's clock, either way.
    if (m_dice.oneIn(2))
        drive::passTime(seconds);
    else
        drive::moveDeviceClock(m_dice.oneIn(2) ? -seconds : seconds);
}

void Monkey::loseFocus() {
    input().releaseAll();
    // Must go together with releaseAll(), or moveFinger() would go on moving touches that the
    // input has already let go.
    m_fingers = {};
}

void Monkey::restart() {
    // A start costs as much as a thousand frames.
    if (!m_dice.oneIn(3))
        return;
    // Fingers from before the start must begin anew with a touch, not with a move.
    m_fingers = {};
    m_coverage.count("moments", "restart");
    m_handheld.restart();
    // The way from the logo is always the same, and long.
    if (!m_dice.oneIn(8))
        Handheld::enter();
}

void Monkey::stop() {
    // checkNotStuck() does not know of m_fingers, so they are cleared here.
    loseFocus();
    checkNotStuck(m_handheld);
}

} // namespace zorp::monkey
