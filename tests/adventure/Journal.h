#pragma once

#include "Errands.h"

#include <set>

namespace zorp::bot {

/// The record of a run, by which the tables are tuned.
class Journal {
public:
    /// A quest handed in, an evolution or a dragon slain.
    struct Step {
        std::string name;
        double seconds = 0;
        /// Spent hunting for EXP or coins, which no quest had asked for.
        double grinding = 0;
        /// The worst of what was hunted on the way: swings to kill it, and its blows to kill the hero.
        int swings = 0;
        std::optional<int> blows;
    };

    /// Notes what has changed since the last look.
    void look();
    void noteDeath() { ++m_deaths; }
    void notePotion() { ++m_potions; }
    void noteHunt(const Errand& errand, double seconds);

    double playTime() const { return wallClock().now() - m_start; }
    double sinceLastStep() const { return playTime() - m_lastStep; }
    int deaths() const { return m_deaths; }
    const std::vector<Step>& steps() const { return m_steps; }
    /// The fights that the dragon lost.
    const std::vector<Step>& dragonFights() const { return m_dragonFights; }
    const std::string& table() const { return m_table; }

private:
    struct Fight {
        std::string dragon;
        std::string lair;
        double start = 0;
    };

    void watchDragon();
    void addStep(const std::string& name);

    double m_start = wallClock().now();
    double m_lastStep = 0;
    Step m_step;
    int m_deaths = 0;
    int m_potions = 0;
    std::optional<int> m_tier;
    std::set<int> m_eventsDone;
    std::optional<Fight> m_fight;
    std::vector<Step> m_steps;
    std::vector<Step> m_dragonFights;
    std::string m_table;
};

} // namespace zorp::bot
