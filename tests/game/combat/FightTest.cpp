/*
 * Follows a blow from the press of A to its results: damage, the short stop of the stage, death,
 * reward, drop and return. Monsters live in m_enemies and move to m_respawnQueue when they die,
 * while pots and trees are kept in m_destructables. Tests either press keys, plant shots, or call
 * attackEnemy() directly when only the result matters. The waits are chosen to fall just before
 * and just after a change, so several depend on the time that earlier lines have used.
 */
#include "game/combat/CombatTest.h"

namespace zorp {
namespace {

using namespace testing;
using Fights = CombatTest;

constexpr int kPotCode = 90;

TEST_F(Fights, AHitWoundsNudgesAndBrieflyStopsTheStage) {
    enterField();
    // Straight below, because the hero faces down when he enters the field.
    EnemyBase* rat = addRat({0, -28});
    press(kA);
    ASSERT_TRUE(waitUntil([] { return world().m_paused; }, 0.2));
    EXPECT_EQ(rat->m_hp, 30 - (8 - 1));
    EXPECT_EQ(rat->y(), kHome.y - 28 + 2);
    EXPECT_THAT(spritesOf("7.png"), SizeIs(1));
    // The bar shrinks with the HP: 15 * 23 / 30 = 11.5.
    EXPECT_FLOAT_EQ(spritesOf("energyGreen").at(0)->scaleX(), 15.f * 23 / 30);
    EXPECT_THAT(sounds(), Contains("retro_hit.wav"));
    wait(0.1);
    shot("hit");
    EXPECT_FALSE(world().m_paused);
    EXPECT_NE(rat->color(), kWhite);
    wait(0.7);
    EXPECT_EQ(rat->color(), kWhite);
}

TEST_F(Fights, ASwingReachesAMonsterThatHasClosedInOnTheHero) {
    enterField();
    // The rat overlaps him, and its touch would otherwise stun him and spoil the swing.
    hero().m_invulnerable = true;
    const EnemyBase* rat = addRat({0, -3});
    press(kA);
    wait(0.2);
    EXPECT_LT(rat->m_hp, rat->m_maxHp);
}

TEST_F(Fights, AHitStopDoesNotUnfreezeTheStageUnderAMenu) {
    enterField();
    // The last argument asks for the stop of the stage. It runs out while the menu is open, and
    // must leave the menu's own pause alone.
    world().attackEnemy(addRat({60, 0}), 1, true);
    press(kStart);
    wait(0.5);
    EXPECT_TRUE(world().m_paused);
    press(kB);
    EXPECT_FALSE(world().m_paused);
}

TEST_F(Fights, ShotsAreStoppedPassedOrSpreadByWhatTheyMeet) {
    // A shot of 9 takes 9 - 1 = 8 from a rat, hence 22. The bystander stands 30 further on and
    // loses 3 only to the splashing shot.
    const struct {
        const char* what;
        bool invulnerable, untargetable;
        int variant, hp, bystanderHp;
        bool fliesOn;
    } cases[] = {{"plain", false, false, -1, 22, 30, false},
                 {"invulnerable", true, false, -1, 30, 30, false},
                 {"untargetable", false, true, -1, 30, 30, true},
                 {"piercing", false, false, 18, 22, 30, true},
                 {"splashing", false, false, 7, 22, 27, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        enterField();
        EnemyBase* bystander = addRat({90, 0});
        EnemyBase* rat = addRat({60, 0});
        rat->m_invulnerable = c.invulnerable;
        rat->m_untargetable = c.untargetable;
        // The variant is set before the first frame, so the collision already sees it.
        plantShot(rat->position(), 9)->m_variant = c.variant;
        wait(kFrame);
        EXPECT_EQ(rat->m_hp, c.hp);
        EXPECT_EQ(bystander->m_hp, c.bystanderHp);
        EXPECT_EQ(!world().m_playerShots.empty(), c.fliesOn);
    }
}

TEST_F(Fights, AMonsterFinishedByManyShotsDiesPaysAndReturnsOnce) {
    enterField();
    const Vec2 spot = kHome + Vec2(60, 30);
    world().createUnit(UnitType::SwordGoblin, true, spot, 0, "goblin", 1);
    // All five arrive in the same frame and each alone would kill, so the counts of 1 and the 7
    // EXP below show that the death is handled once.
    for (int i = 0; i < 5; ++i)
        plantShot(spot, 99);
    wait(0.4);
    shot("kill");
    EXPECT_EQ(store().getInt("goblin"), 1);
    EXPECT_EQ(store().getInt("KEY_ENEMY_KILL_COUNT_FORMAT_9"), 1);
    EXPECT_EQ(HelloWorld::getHeroExp(), 7);
    EXPECT_THAT(texts(&world()), ElementsAre("EXP +7"));
    ASSERT_THAT(world().m_pickups, SizeIs(1));
    EXPECT_EQ(world().m_pickups[0]->tag(), 4);

    ASSERT_THAT(world().m_respawnQueue, SizeIs(1));
    // The same object waits in the queue and goes back to m_enemies, so this pointer can be
    // compared later.
    const EnemyBase* goblin = world().m_respawnQueue[0];
    wait(6.1);
    EXPECT_THAT(world().m_pickups, IsEmpty());
    EXPECT_THAT(world().m_fieldItems, IsEmpty());
    EXPECT_THAT(world().m_enemies, IsEmpty());
    // A sum of zero means that both the goblin and its weapon are invisible.
    EXPECT_EQ(goblin->opacity() + goblin->m_weaponSprite->opacity(), 0);
    EXPECT_EQ(spritesOf("skullMark").at(0)->opacity(), 255);
    wait(0.7);
    EXPECT_TRUE(contains(world().m_enemies, goblin));
    EXPECT_EQ(goblin->m_weaponSprite->opacity(), 255);
    EXPECT_EQ(goblin->m_hp, 30);
    EXPECT_EQ(goblin->scaleX(), 1);
}

TEST_F(Fights, TheSkullOfAMonsterThatComesBackWaitsBehindAScreenAsTheMonsterDoes) {
    enterField();
    world().attackEnemy(addRat({60, 30}), 99, false);
    wait(kFrame);
    press(kStart);
    wait(8);
    press(kB);
    wait(6.3);
    ASSERT_THAT(world().m_respawnQueue, SizeIs(1));
    // Each() also holds for an empty list, so the line after it makes sure that there is a skull
    // at all.
    EXPECT_THAT(spritesOf("skullMark"), Each(Property(&Node::opacity, Gt(200))));
    EXPECT_THAT(spritesOf("skullMark"), SizeIs(1));
    // In all 7.1 s outside the menu. The 8 s inside it have not brought the monster back sooner.
    wait(0.8);
    EXPECT_THAT(world().m_respawnQueue, IsEmpty());
}

TEST_F(Fights, AnEmptyDropCellEndsTheReward) {
    enterField();
    // One in eight of 80 is about 10, which lies well within the bounds.
    for (int i = 0; i < 80; ++i)
        world().attackEnemy(world().createUnit(UnitType::Wolf, true, {40, 40}, 0, "", 1), 99, false);
    wait(kFrame);
    EXPECT_THAT(world().m_pickups, SizeIs(AllOf(Gt(0), Lt(25)))) << "about one in eight";
}

TEST_F(Fights, BPicksUpADropIntoTheSavedBag) {
    enterField();
    moveHeroTo(dropWood({60, 0})->position());
    wait(0.1);
    // Counted here, since dropWood() kills until something falls and may leave more than one item.
    // B must take just one.
    const std::size_t lying = world().m_fieldItems.size();
    press(kB);
    EXPECT_THAT(world().m_fieldItems, SizeIs(lying - 1));
    EXPECT_FALSE(hero().m_shieldUp);
    wait(0.2);
    EXPECT_FALSE(hero().m_busy);
    EXPECT_THAT(store().getString(key::inventory("main")), HasSubstr("wood"));
}

TEST_F(Fights, AHitOnTheHeroStunsHimAndThenProtectsHimForAWhile) {
    enterField();
    addRat({0, 0});
    wait(kFrame);
    EXPECT_EQ(hero().m_hp, 90);
    EXPECT_EQ(store().getInt(key::kHealth), 90);
    down(Key::Right);
    // The key is held, yet the stun keeps him in place; three frames later he walks.
    wait(0.36);
    EXPECT_EQ(hero().position(), kHome);
    wait(3 * kFrame);
    up(Key::Right);
    EXPECT_GT(hero().x(), kHome.x);
    EXPECT_EQ(hero().m_facing, Direction::Right);

    moveHeroTo(kHome);
    // He is back on the rat about 1.5 s after the first hit and still protected. The next quarter
    // of a second lets the second hit through.
    wait(1.1);
    EXPECT_EQ(hero().m_hp, 90);
    wait(0.24);
    EXPECT_EQ(hero().m_hp, 80);
}

TEST_F(Fights, APotBrokenByTheHeroOpensItsTileAndStaysBroken) {
    enterField({.deco = {{'x', kPotCode}}});
    hold(Key::Up, 1);
    // How far the pot lets him come, for comparison with how far he gets when it is broken.
    // Walking up has also turned him towards it.
    const float blockedAt = hero().y();
    moveHeroTo(kHome);
    press(kA);
    wait(0.3);
    shot("pot");
    EXPECT_THAT(spritesOf("potPart"), SizeIs(4));
    EXPECT_THAT(world().m_destructables, IsEmpty());
    EXPECT_TRUE(store().getBool("KEY_POT_BROKEN_FORMAT_0_9_9"));
    hold(Key::Up, 1);
    EXPECT_GT(hero().y(), blockedAt + 8);
}

TEST_F(Fights, APotBrokenByAMonsterComesBack) {
    enterField({.deco = {{'x', kPotCode}}});
    // A shot from the enemy's side breaks the pot without pieces, and entering the room again
    // restores it.
    plantShot(world().m_destructables.at(0)->position(), 1, true);
    wait(kFrame);
    EXPECT_THAT(world().m_destructables, IsEmpty());
    EXPECT_THAT(spritesOf("potPart"), IsEmpty());
    startIn(kField);
    EXPECT_THAT(world().m_destructables, SizeIs(1));
}

TEST_F(Fights, FellingTheEvilTreeDoesTheDailyQuest) {
    enterField();
    EnemyBase* tree =
        world().m_batchNode->addChild(EnemyBase::createEnemy(UnitType::EvilTree, 0, 0, "treeEvil.png"));
    tree->setPosition(kHome + Vec2(0, -28));
    // The tree belongs with the props and not with the enemies, and a swing finds it there.
    world().m_destructables.push_back(tree);
    press(kA);
    wait(0.2);
    EXPECT_TRUE(store().getBool(key::dailyDone(0)));
}

} // namespace
} // namespace zorp
