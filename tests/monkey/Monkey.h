#pragma once

#include "Coverage.h"
#include "Dice.h"

namespace zorp::monkey {

/// Plays at random through the real input path, and checks every frame (Checks.h).
class Monkey {
public:
    enum class Save { Sound, Absurd };

    Monkey(Handheld& handheld, Dice& dice, Coverage& coverage, Save save = Save::Sound);
    ~Monkey();

    /// For at least that many frames. Ends with a hero who can walk, or throws what it found.
    void play(int frames);

private:
    /// How often a move is chosen depends on what is going on.
    struct Move {
        const char* name;
        void (Monkey::*make)();
        int inPlay, onScreen, inTalk;
    };
    static const Move kMoves[];

    void watchFrame();
    void makeMove();

    void pressKey();
    void mashKeys();
    void moveFinger();
    void tapWidget();
    void holdWidget();
    void workScreen();
    void openScreen();
    void listen();
    void idle();

    void visitCharacter();
    void leaveRoom();
    void fight();
    void gather();
    /// Stops when the goal is gone or that near, or something takes the hero's attention.
    void walkTo(const Weak<Node>& goal, float nearEnough = 0);
    template <class T>
    Node* anyOf(const RefList<T>& nodes) {
        return nodes.empty() ? nullptr : m_dice.pick(nodes).get();
    }

    void wound();
    void jumpClock();
    void loseFocus();
    void restart();
    void stop();

    Key anyKey();
    Vec2 anyPoint();
    /// Of the top screen, if there is one.
    Vec2 anyWidget();

    Handheld& m_handheld;
    Dice& m_dice;
    Coverage& m_coverage;
    Save m_save;
    /// Each monkey overdoes one move.
    const Move* m_habit;
    std::array<std::optional<Vec2>, 3> m_fingers;
};

} // namespace zorp::monkey
