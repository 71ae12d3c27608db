/*
 * Drives the old stage's continue, tally, potion and bomb logic by setting world and HUD fields
 * directly, calling a method and letting game time run. A loss is staged by loseStage() and not
 * played out. The outcomes are read from coins, store, labels and recorded sounds. Steps within a
 * test build on what the earlier ones left behind.
 */
#include "game/hud/DrawingOrder.h"
#include "game/hud/Screen.h"
#include "game/hud/dormant/OldStage.h"

namespace zorp {
namespace {

class StageResultTest : public OldStage {
protected:
    static void loseStage() {
        world().pauseLayer();
        world().m_stageOver = true;
        world().m_player->m_hp = 0;
        hud().m_continuePopup = hud().addChild(loadScreen("StageContinue.csb"), hudOrder::kScreens);
    }
    static bool isHealthy() { return world().m_player->m_hp == world().m_player->m_maxHp; }
};

TEST_F(StageResultTest, ContinuingCostsMoreEachTimeAndRevivesOnce) {
    // The price is 600 plus 100 for each earlier continue, capped at 2000: 14 earlier ones reach
    // 2000 exactly, and 30 would cost 3600 without the cap.
    const std::pair<int, int> prices[] = {{0, 600}, {1, 700}, {14, 2000}, {30, 2000}};
    for (const auto& [earlier, price] : prices) {
        loseStage();
        hud().m_continueCount = earlier;
        game().setCoin(price - 1);
        hud().tryGameContinue();
        EXPECT_EQ(game().getCoin(), price - 1);

        game().setCoin(5000);
        hud().tryGameContinue();
        // A second tap while the revival is pending must not charge again, so 5000 drops by one
        // price. The revival itself falls between 1.9 and 2.1 seconds.
        hud().tryGameContinue();
        EXPECT_EQ(game().getCoin(), 5000 - price);
        wait(1.9);
        shot("continue");
        EXPECT_TRUE(world().m_stageOver);
        wait(0.2);
        EXPECT_TRUE(isHealthy());
        EXPECT_FALSE(world().m_stageOver || world().m_paused || find("sptTovi"));
    }
}

TEST_F(StageResultTest, TheTalliesCountUpInTenthsAndStopAtTheirGoals) {
    loseStage();
    hud().m_stageReward = {.coins = 95, .defeated = 3, .enemies = 8, .exp = 200};
    const auto counters = {&HudLayer::coinLabelScheduler, &HudLayer::enemyLabelScheduler,
                           &HudLayer::expLabelScheduler};
    for (const auto counter : counters)
        hud().schedule(counter, 0.1f);
    // Five ticks fit into 0.54 seconds and each adds a tenth of 200, hence 100. By the second look
    // all ten are over, and 95 and 3, which ten does not divide, must be hit exactly.
    wait(0.54);
    EXPECT_EQ(labelText("lblExp"), "EXP 100");
    wait(1);
    EXPECT_EQ(labelText("lblCoin"), "95");
    EXPECT_EQ(labelText("lblEnemy"), "3/8");
    EXPECT_THAT(sounds(), testing::ElementsAre("fa.wav", "fa.wav", "fa.wav"));
    for (const auto counter : counters)
        EXPECT_FALSE(hud().isScheduled(counter));

    hud().closeVideoDone(0);
    shot("result");
    EXPECT_EQ(labelText("lblCoinBonus"), "+95");
    hud().closeVideoFailed(0);
    EXPECT_EQ(labelText("lblCoinBonus"), "ADS FAILED");
}

TEST_F(StageResultTest, BombsAndPotionsAreSpentOnlyWhenTheyAreUsed) {
    const auto drink = [] {
        world().m_player->m_hp = 1;
        hud().usePotion();
        return isHealthy();
    };
    GameManager::setPotionCount(1);
    EXPECT_TRUE(drink());
    EXPECT_FALSE(drink());
    hud().m_unlimitedPotions = true;
    EXPECT_TRUE(drink());
    // The default of -1 tells a stored zero from an absent key. The unlimited drink must not push
    // the count below zero.
    EXPECT_EQ(store().getInt("Potion_Count", -1), 0);

    hud().useBomb();
    hud().useBomb();
    EXPECT_TRUE(world().m_paused);
    EXPECT_TRUE(waitUntil([] { return !world().m_paused; }));
    loseStage();
    hud().useBomb();
    EXPECT_EQ(store().getInt("Bomb_Count"), 2);
}

TEST_F(StageResultTest, TheBombClearsShotsAndCostsEachMonsterInReachAPoint) {
    const Vec2 hero = world().m_player->position();
    // The Ref keeps a slime alive once the bomb has taken it out of the world, so that its parent
    // can still be asked for.
    const auto slime = [&](Vec2 offset, int hp) {
        EnemyBase* unit = world().createUnit(UnitType::Slime, true, hero + offset, 0, "slime", 1);
        unit->m_hp = hp;
        return Ref(unit);
    };
    const auto weak = slime({40, 0}, 1), strong = slime({-40, 0}, 5), distant = slime({120, 0}, 1);
    // The arrow lasts 5 seconds and the check comes after 1.6 at most, so it cannot simply have
    // expired.
    world().createMissile({.type = MissileType::Arrow,
                           .duration = 5,
                           .speed = 10,
                           .start = hero + Vec2{0, 30},
                           .enemySide = true});
    ASSERT_EQ(world().m_enemyShots.size(), 1u);

    world().useBomb();
    wait(0.6);
    shot("bomb");
    ASSERT_TRUE(waitUntil([] { return !world().m_paused; }, 1));
    EXPECT_TRUE(world().m_enemyShots.empty());
    EXPECT_FALSE(weak->parent() || contains(world().m_enemies, weak));
    EXPECT_EQ(strong->m_hp, 4);
    EXPECT_EQ(distant->m_hp, 1);
    EXPECT_EQ(game().m_runKills, 0);
    wait(0.6);
    EXPECT_TRUE(showing("toviFace.png").empty());
}

} // namespace
} // namespace zorp
