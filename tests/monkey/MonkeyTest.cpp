// Each seed is one game: a device, a save and every move. To play other seeds, or one of them again:
//
//     ZORP_SEED=4711 ZORP_SEEDS=1 build/bin/test-monkey --gtest_filter='MonkeyTest.Plays*'
//
// With ZORP_VERBOSE=1 the game's log shows the monkey's moves.

#include "Monkey.h"
#include "Checks.h"
#include "Saves.h"
#include "game/core/Progress.h"
#include "game/core/SaveKeys.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>

namespace zorp::monkey {
namespace {

// Rolls on the dice of the seed, so the same seed gets the same device. Most devices keep the
// usual server and window.
desktop::Options anyDevice(Dice& dice) {
    // Nothing is expected to answer there, so the game has to do without its server.
    constexpr auto kDeadServer = "http://127.0.0.1:1";
    desktop::Options options{.language = dice.pick({"en", "ko"})};
    if (dice.oneIn(8))
        options.addresses.serverUrl = kDeadServer;
    if (dice.oneIn(4))
        options.window = dice.pick({Size{1080, 2400}, Size{1920, 1080}});
    return options;
}

class MonkeyTest : public testing::Test {
protected:
    // Plays one game per seed. ZORP_SEEDS takes the place of the usual count, and a finding in
    // play fails the test without ending it, so the other seeds still get their turn.
    void playSeeds(int usualCount, const std::function<void(Handheld&, Dice&)>& play) {
        log::setVerbose(setting("ZORP_VERBOSE", 0));
        const int first = setting("ZORP_SEED", 1);
        long frames = 0;
        for (int seed = first; seed < first + setting("ZORP_SEEDS", usualCount); ++seed) {
            // A crash leaves no other trace of its seed.
            fmt::print(stderr, "seed {}\n", seed);
            // The device, the starting point and the moves all draw on this one generator, which
            // is why the seed is enough to repeat a game.
            Dice dice(seed);
            // Outlives the handheld, which is destroyed first at the end of each round.
            const TempFolder folder;
            Handheld handheld(folder.path(), anyDevice(dice));
            try {
                startSomewhere(dice);
                play(handheld, dice);
            } catch (const std::exception& finding) {
                ADD_FAILURE() << "seed " << seed << ", frame " << handheld.frames() << ": " << finding.what();
            }
            frames += handheld.frames();
        }
        fmt::print("{} frames\n{}", frames, m_coverage.report());
    }

    // Adds up over all seeds of one test. The next test has a fixture, and so counts, of its own.
    Coverage m_coverage;
};

TEST_F(MonkeyTest, PlaysFromAllAlongTheStory) {
    playSeeds(12, [this](Handheld& handheld, Dice& dice) { Monkey(handheld, dice, m_coverage).play(8000); });
    // A monkey that gets nowhere finds nothing.
    if (!std::getenv("ZORP_SEEDS")) {
        // These floors are meant for the usual twelve seeds. A single game chosen by hand need not
        // reach them, so they are left out then.
        EXPECT_GE(m_coverage.seen("screens").size(), 15);
        EXPECT_GE(m_coverage.seen("characters").size(), 6);
        EXPECT_THAT(m_coverage.seen("moments"), testing::IsSupersetOf({"death", "video"}));
    }
}

TEST_F(MonkeyTest, OpensEveryScreenWithOneAbsurdValueUnderEveryKey) {
    using Hud = HudLayer;
    // A list of plain calls on the HUD. The smith needs a lambda because showShopLayer() takes an
    // argument.
    const std::function<void(Hud*)> screens[] = {
        &Hud::showInventory,  &Hud::showQuest,      &Hud::showMap,
        &Hud::showDailyQuest, &Hud::showSetting,    &Hud::showCoinShop,
        &Hud::showPetShop,    &Hud::showPotionShop, &Hud::showAlchyShop,
        &Hud::showDoctorShop, &Hud::showSAMShop,    &Hud::showPeterInsuranceShop,
        &Hud::showArena,      &Hud::showDeadPopup,  [](Hud* hud) { hud->showShopLayer("smith"); }};

    for (const Store::Value& value : absurdValues()) {
        SCOPED_TRACE(testing::PrintToString(value).substr(0, 100));
        const TempFolder folder;
        {
            // Closed at the end of this block, so that the game finds a finished save.
            Store save(folder.path());
            for (const std::string& key : savedKeys())
                save.set(key, value);
            // Comes after the loop, which may have put the absurd value under this key as well.
            save.setBool(key::questDone(story::kAlchemist), true);
        }
        Handheld handheld(folder.path());
        handheld.afterFrame = checkScene;
        Handheld::enter();
        for (const auto& open : screens) {
            // Gets rid of the screen before, so that each one opens on a hero who can walk.
            ASSERT_NO_THROW(checkNotStuck(handheld));
            // Asks for the HUD each time, since the presses in between may have led to a new
            // scene.
            open(hud());
            handheld.press(kA, 3);
            checkDrawing();
        }
        // The loop checks before it opens, so the last screen still needs its turn.
        ASSERT_NO_THROW(checkNotStuck(handheld));
    }
}

TEST_F(MonkeyTest, SurvivesAnyMixOfAbsurdValues) {
    playSeeds(6, [this](Handheld& handheld, Dice& dice) {
        for (const std::string& key : savedKeys()) {
            // Leaves about four keys in five as they were, so that absurd values meet sound ones.
            if (!dice.oneIn(5))
                continue;
            store().set(key, dice.pick(absurdValues()));
            log::info("monkey: {} = {:.40}", key, store().getString(key));
        }
        // The values were set under a running game. Starting again makes it load them as it would
        // any save.
        handheld.restart();
        Handheld::enter();
        // Leaves out the checks of names, pictures and belongings, which only a sound save has to
        // pass.
        Monkey(handheld, dice, m_coverage, Monkey::Save::Absurd).play(2500);
    });
}

} // namespace
} // namespace zorp::monkey
