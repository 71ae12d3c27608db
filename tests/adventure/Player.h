#pragma once

#include "Errands.h"
#include "Journal.h"
#include "Pad.h"

namespace zorp::bot {

/// Plays a launched game from wherever it is.
class Player {
public:
    explicit Player(drive::Driver& driver) : m_pad(driver) {}

    /// Throws, saying what it was doing, when the story stops moving.
    void playUntil(const std::function<bool()>& isThere);
    const Journal& journal() const { return m_journal; }

    bool m_acceptsTravel = true;

private:
    void act();
    void getPastTheTitle();
    void listen();
    void workScreen();
    bool lookAfterHero();
    bool drinkPotion();
    void runErrand();
    std::string whereabouts() const;

    Pad m_pad;
    Journal m_journal;
    std::optional<Atlas> m_atlas;
    Errand m_errand;
    /// Thinking is for now and then, and for after anything that may have changed the plan.
    double m_nextThought = 0;
    std::string m_roomOfThought;
};

} // namespace zorp::bot
