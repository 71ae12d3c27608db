/*
 * Plays out the end of a stage run: the counted result screen, opened chests, saved stars and
 * coins, the warp and the teardown of the world. The tests enter the field first, then set run
 * counters or call the world's methods directly instead of playing a stage. Outcomes are read back
 * from labels, sprites, the store and the game object, so screen and save are checked together.
 */
#include "game/hud/Screen.h"
#include "game/stage/dormant/OldStageTest.h"

namespace zorp {
namespace {

class StageClearTest : public OldStageTest {
protected:
    // The variant decides what the chest holds, so it is set before the chest is handed to the
    // code that opens it.
    static Movable* addChest(int variant) {
        Movable* chest = Movable::createMovable(UnitType::Debris, 1, 0, "chestBox.png");
        chest->m_variant = variant;
        chest->setPosition(kHome + Vec2{30, 0});
        return world().m_batchNode->addChild(chest);
    }

    // Builds the result screen by hand and fills in the counters that updateResult turns into a
    // score. The run stays untimed unless the test also sets m_runTimed.
    static void showResult() {
        world().m_resultLayer = hud().addChild(loadScreen("StageResult.csb"), 200);
        game().m_runKills = 2;
        game().m_runDestroyed = 1;
        game().m_runCoins = 23;
        game().m_runRooms = 3;
        game().m_runBosses = 1;
        game().m_runTimeLeft = 135;
        world().m_stageOver = true;
    }
};

TEST_F(StageClearTest, TheResultIsCountedLineByLine) {
    enterField();
    showResult();
    game().m_runTimed = true;
    std::vector<int> totals;
    // The bound of 99 steps ends the loop should the tally never report that it is done.
    while (!world().m_resultTallied && totals.size() < 99) {
        // Eight steps cover kills, debris and coins; the ninth counts the first room and brings up
        // its line.
        EXPECT_EQ(need("lblRoomValue")->isVisible(), totals.size() > 8);
        EXPECT_FALSE(need("lblOk")->isVisible());
        world().updateResult(0);
        totals.push_back(toInt(labelText("lblTotalScoreValue")));
    }
    // Two kills give 100 each and one piece of debris 10. The 23 coins count as two tens at 100
    // and three singles at 10, the three rooms add 500 each, the boss 10000 and the time three
    // times 600. The last step adds nothing and only ends the tally.
    EXPECT_THAT(totals, testing::ElementsAre(100, 200, 210, 310, 410, 420, 430, 440, 940, 1440, 1940, 11940,
                                             12540, 13140, 13740, 13740));
    EXPECT_EQ(labelText("lblCoinValue"), "23");
    // An hour less the 135 seconds left is 3465 seconds, or 57:45.
    EXPECT_EQ(labelText("lblTimeValue"), "57:45");
    EXPECT_TRUE(isShown("lblOk"));
    shot("result-en");
}

TEST_F(StageClearTest, AnUntimedRunScoresNoTimeAndTheTallyStopsItself) {
    store().setInt(key::kLanguage, toInt(Language::Korean));
    enterField();
    showResult();
    world().schedule(&HelloWorld::updateResult);
    wait(1);
    // The same sum as in the timed run, stopped before the three steps of 600.
    EXPECT_EQ(labelText("lblTotalScoreValue"), "11940");
    EXPECT_FALSE(world().isScheduled(&HelloWorld::updateResult));
    EXPECT_EQ(spritesOf("targetWhite").size(), 2u);
    shot("result-ko");
}

TEST_F(StageClearTest, AJewelRisesInLightAndIsKept) {
    enterField();
    world().onjewelryBoxOpen(addChest(2));
    // The shine is put where the jewel comes to rest, 18 above the chest, so its removal can be
    // checked along with the jewel's.
    world().m_batchNode->addChild(HelloWorld::getShining(1))->setPosition(kHome + Vec2{30, 18});
    wait(1.3);
    shot("jewel");
    EXPECT_TRUE(isToastShown("jewel collected"));
    EXPECT_THAT(spritesOf("jewel2").at(0)->position(), IsNear(kHome + Vec2(30, 18), 0.01));
    EXPECT_EQ(spritesOf("lightSpin").size(), 2u);
    EXPECT_TRUE(store().getBool("JewelCollectedFormat2"));
    EXPECT_EQ(game().m_lastJewel, 2);
    wait(4.3);
    for (const auto* frame : {"jewel", "lightSpin", "shining"})
        EXPECT_TRUE(spritesOf(frame).empty()) << frame;
}

TEST_F(StageClearTest, EachChestHoldsSixGunsAndNoneTakesTwoSlots) {
    enterField();
    for (const auto& [variant, first] : {std::pair{0, 1}, {2, 13}, {3, 20}}) {
        world().setLobby(nullptr);
        // Far more openings than guns, so repeats are bound to come up and a gun stored twice
        // would show.
        for (int opened = 0; opened < 80; ++opened)
            world().openWeapon(addChest(variant));
        // A multiset sorts the guns, so their order in the slots does not matter, yet it keeps
        // duplicates. Six guns in seven slots leave one slot reading -1.
        std::multiset<int> guns;
        for (int slot = 0; slot < 7; ++slot)
            guns.insert(HelloWorld::getWeaponAtSlot(slot));
        EXPECT_THAT(guns,
                    testing::ElementsAre(-1, first, first + 1, first + 2, first + 3, first + 4, first + 5));
    }
}

TEST_F(StageClearTest, ANewGunComesLoadedAndARechargeFillsOnlyItsOwnSlot) {
    enterField();
    world().addWeapon(2);
    EXPECT_EQ(world().m_ammunition.reserve, 100);
    EXPECT_EQ(world().m_ammunition.loaded, 20);
    // These 7 rounds belong to slot 0 and must reach the store before the next gun takes over
    // m_ammunition.
    world().m_ammunition = {7, 1};
    world().addWeapon(6);
    EXPECT_EQ(world().m_weaponSlot, 1);
    EXPECT_EQ(store().getInt("BulletCountAtSlot0"), 7);
    // Slot 1 is in hand with 3 rounds. Recharging slot 0 has to save that 3 and must not raise it
    // to 100.
    world().m_ammunition = {3, 0};
    world().recharge(0);
    EXPECT_EQ(world().m_ammunition.reserve, 100);
    EXPECT_EQ(store().getInt("BulletCountAtSlot1"), 3);
}

TEST_F(StageClearTest, AClearKeepsTheBestStarsAndBanksAnHonestHaul) {
    enterField();
    world().m_stageNumber = 26;
    const struct {
        int coins, stars, purse, best, mastery;
    } clears[] = {{690, 2, 690, 2, 0}, {691, 1, 690, 2, 0}, {10, 3, 690, 3, 1}};
    for (const auto& clear : clears) {
        world().m_runCoins = clear.coins;
        world().m_runStars = clear.stars;
        world().showSuccessLayer();
        EXPECT_EQ(game().getCoin(), clear.purse);
        EXPECT_EQ(store().getInt("T1S2C"), clear.best);
        // With a single stage cleared the total equals its best, so it may grow only by the
        // improvement: 2, 2, 3 and not 2, 3, 6.
        EXPECT_EQ(store().getInt("Tt_SC"), clear.best);
        EXPECT_EQ(GameManager::getMastery(26), clear.mastery);
    }
    EXPECT_TRUE(world().m_stageOver);
    EXPECT_EQ(find("sandglass"), nullptr);
}

TEST_F(StageClearTest, ARoomsKillsAndCoinsAreSavedOnce) {
    enterField();
    world().attackEnemy(addRat({60, 60}), 99, false);
    wait(0.1);
    world().m_runCoins = 40;
    world().saveCoinIfStarCollected();
    // The second call must find nothing left to bank, or the purse would hold 80.
    world().saveCoinIfStarCollected();
    EXPECT_EQ(store().getInt("KC"), 1);
    EXPECT_EQ(game().getCoin(), 40);
}

TEST_F(StageClearTest, TheWarpBeamIsRedBeforeABossAndTheWarpLeadsOn) {
    enterField();
    for (const auto& [stage, frame] : {std::pair{0, "blueBeam"}, {22, "redBeam"}}) {
        world().m_stageNumber = stage;
        world().showWarpAnimation();
        wait(0.3);
        shot(frame);
        EXPECT_THAT(spritesOf(frame).at(0)->position(), IsNear(kHome - Vec2(0, hero().height() / 2), 0.01));
        wait(0.6);
        EXPECT_TRUE(spritesOf(frame).empty());
    }
    // The weak reference turns null when the old world is destroyed, which dates the change of
    // scene to between 3.9 and 4.1 seconds. The stage is still 22 from the loop, hence 23
    // afterwards.
    const Weak<HelloWorld> old = &world();
    world().warp();
    wait(3.9);
    EXPECT_EQ(old, &world());
    wait(0.2);
    EXPECT_EQ(old, nullptr);
    EXPECT_EQ(world().m_stageNumber, 23);
}

TEST_F(StageClearTest, AWorldThatIsTakenApartCanBeReplaced) {
    enterField();
    showResult();
    const Weak<EnemyBase> rat = addRat({60, 60});
    world().endGame();
    EXPECT_FALSE(world().isScheduled(&HelloWorld::gravityUpdateForStraight));
    world().removeUsedAssets();
    EXPECT_EQ(game().getWorld(), nullptr);
    EXPECT_EQ(game().getHudLayer(), nullptr);
    EXPECT_EQ(find("lblOk"), nullptr);
    // The rat is checked only after this: the old scene has to be replaced and a moment pass
    // before its units are gone.
    director().replaceScene(HelloWorld::scene(GameMode::Play, false));
    wait(0.1);
    EXPECT_EQ(rat, nullptr);
    EXPECT_EQ(hero().m_hp, 100);
}

} // namespace
} // namespace zorp
