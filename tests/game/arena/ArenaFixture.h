#pragma once

#include "game/arena/Colosseum.h"
#include "game/arena/ScriptedServer.h"
#include "game/arena/ServerManager.h"
#include "game/core/GameManager.h"
#include "game/core/HostBridge.h"
#include "game/core/LanguageManager.h"
#include "game/core/SaveKeys.h"
#include "game/hud/HudLayer.h"
#include "game/stage/HelloWorld.h"
#include "support/GameTest.h"

namespace zorp {

/// A bare home room, and an arena whose monsters are walled off from the hero. The game hosts its own league
/// unless the test calls `connectTo`.
class ArenaFixture : public GameTest {
protected:
    static constexpr auto kHome = "0_0_0";
    static constexpr auto kTopTenPath = "/api/leagues/topten/zorpvale";

    ArenaFixture() {
        writeRoom(kHome, "#####\n#...#\n#.@.#\n#...#\n#####");
        writeRoom("stage_colosseum.tmx", R"(
            ################
            ################
            ################
            ###.....########
            ###.....########
            ###.....########
            ###.....########
            ###.....########
            ################
            ################
            ################
            ################
            ############...#
            ############.@.#
            ############...#)");
    }

    static HudLayer& hud() { return *game().getHudLayer(); }
    static HelloWorld& world() { return *game().getWorld(); }
    static Colosseum& arena() { return *world().m_colosseum; }

    /// Starts the program again, not yet launched, as a client of that server.
    void connectTo(const std::string& url) {
        m_options.addresses.serverUrl = url;
        reopen();
    }

    /// Starts the game again as a player of that server, with a save of their own, and goes to play.
    void joinLeague(const std::string& url, const std::filesystem::path& save, const std::string& name) {
        m_options.playerName = name;
        m_options.saveFolder = save;
        connectTo(url);
        startIn(kHome);
        settle();
    }

    /// Runs frames until every request, and those that its answer leads to, has been answered.
    void settle() {
        for (int round = 0; round < 4; ++round) {
            http().awaitAnswers(kServerPatience);
            wait(0.1);
        }
    }

    void openPanel() {
        hud().showArena();
        settle();
    }

    /// From play to the run's first frame.
    void enterArena() {
        openPanel();
        press(kA);
        ASSERT_TRUE(waitUntil([] { return game().m_gameMode == GameMode::Arena; }, 1.1));
    }

    static void strikeDown(EnemyBase* monster) { world().attackEnemy(monster, kDeadlyBlow, false); }

    void killAMonster() {
        ASSERT_TRUE(waitUntil([] { return !world().m_enemies.empty(); }));
        strikeDown(world().m_enemies.front());
        wait(kFrame);
    }

    static void killHero() { world().hitPlayer(100000); }
    static constexpr float kResultSettles = 0.55f;

    void playRun(int kills) {
        enterArena();
        for (int kill = 0; kill < kills; ++kill)
            killAMonster();
        killHero();
        settle();
    }

    void leaveArena() {
        // The result takes no press in its first half second.
        wait(kResultSettles);
        press(kB);
        wait(1 + kCurtainSeconds);
    }

    /// The texts of the panel's shown rows.
    static std::vector<std::string> rows() {
        std::vector<std::string> shown;
        for (const Text* text : findAll<Text>(need("arena"))) {
            if (text->name() == "lblDescription" && text->isShown())
                shown.push_back(text->text());
        }
        return shown;
    }

    /// Gems paid by the league's result now shown, which is then closed; 0 when none is shown.
    int resultPaid() {
        if (!isShown("lblGemCount"))
            return 0;
        const int paid = toInt(labelText("lblGemCount"));
        press(kB);
        EXPECT_TRUE(isFreeToPlay());
        return paid;
    }

    static bool isFreeToPlay() {
        return world().m_gameMode == GameMode::Play && !world().m_paused && hud().m_popupStack.empty() &&
               !hud().m_isBusy && !hud().m_isEvolving;
    }
};

} // namespace zorp
