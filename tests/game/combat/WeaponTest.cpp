/*
 * Tests what the hero's hands do: swinging, charging, dashing and shielding, then the allies'
 * weapons, and finally the charged attack of all 25 weapons in turn. Equipment and learnt skills
 * are read from the store, so tests write them before entering the field. A swing or a raised
 * shield holds the hero in place, which is why many checks compare his position before and after a
 * key is let go. Waits sit close to either side of a limit, such as the two seconds of a charge.
 */
#include "game/combat/CombatTest.h"

namespace zorp {
namespace {

using namespace testing;
using Weapons = CombatTest;

TEST_F(Weapons, ASwingThrowsTheWeaponsOwnShotAndHoldsTheHeroForHalfASecond) {
    store().setString(key::heroWeapon(0), "sabre");
    enterField();
    // A short step to make him face right, so the shot's path can be predicted.
    hold(Key::Right, 0.1);
    const Vec2 stand = hero().position();
    press(kA);
    EXPECT_THAT(sounds(), Contains("retro_shoot.wav"));
    // Held by a Ref, because the shot has left the stage by the time its last position is read.
    const engine::Ref<Movable> slash = world().m_playerShots.at(0);
    EXPECT_EQ(slash->picture().name, "sabreMs.png");
    EXPECT_EQ(slash->m_hp, 8);

    down(Key::Up);
    wait(0.36);
    // Still within the swing, so this press must not throw a second shot.
    press(kA);
    // It appears 15 in front of him and flies 30 further.
    EXPECT_THAT(slash->position(), IsNear(stand + Vec2(15 + 30, 0), 0.01));
    EXPECT_THAT(world().m_playerShots, IsEmpty());
    EXPECT_EQ(hero().position(), stand);
    wait(0.2);
    EXPECT_GT(hero().y(), stand.y);
}

TEST_F(Weapons, AWeaponOrShieldThatTheTablesDoNotKnowDoesNoHarm) {
    store().setString(key::heroWeapon(0), "rubber duck");
    store().setString(key::heroShield(0), "umbrella");
    enterField();
    press(kA);
    // An unknown weapon swings like the sword.
    EXPECT_THAT(spritesOf("swordMs"), SizeIs(1));
    press(kB);
    EXPECT_TRUE(isToastShown("no shield"));
}

TEST_F(Weapons, AChargeMustBeLearntAndHeldForTwoSeconds) {
    // A full charge gives the swing's own shot and the sword's volley of three. Let go too early,
    // or without the skill, it gives none, and the shot from the first press is long gone by then.
    for (const auto& [learnt, seconds, shots] :
         {std::tuple{false, 2.1, 0u}, {true, 1.98, 0u}, {true, 2.0, 1u + 3u}}) {
        store().setBool(key::questDone(story::kChargedShot), learnt);
        enterField();
        hold(kA, seconds);
        EXPECT_THAT(world().m_playerShots, SizeIs(shots)) << seconds;
        EXPECT_EQ(std::ranges::count(sounds(), "retro_power_shoot.wav"), shots > 0);
        EXPECT_THAT(spritesOf("sword.png"), SizeIs(1)) << "the glow has gone";
    }
}

TEST_F(Weapons, ADoubleTapDashesButNotInAMenuNorDuringTheCooldown) {
    markQuestDone(story::kDash);
    enterField();
    press(Key::Left, 2);
    EXPECT_THAT(sounds(), Contains("retro_dash.wav"));
    wait(3 * kFrame);
    shot("dash");
    wait(0.14);
    // The two taps move him 1.2 and the dash nine steps of 4.8, which takes him from 136 to 91.6.
    EXPECT_NEAR(hero().x(), kHome.x - 1.2 - 9 * 4.8, 0.1);
    EXPECT_EQ(hero().opacity(), 255);
    EXPECT_EQ(hero().rotation(), 0);

    // Too soon after the first dash, so it must not start another. The same taps on Down then fall
    // into the open menu.
    press(Key::Right, 2);
    wait(0.5);
    press(kStart);
    press(Key::Down, 2);
    EXPECT_THAT(sounds(), Not(Contains("retro_dash.wav")));
}

TEST_F(Weapons, TheShieldRootsTheHeroAndTakesItsGuardOffTheDamage) {
    enterField();
    down(kB);
    down(Key::Right);
    wait(0.2);
    shot("shield");
    EXPECT_EQ(hero().position(), kHome);
    EXPECT_TRUE(hero().m_shieldSprite->isVisible());
    EXPECT_FALSE(hero().m_weaponSprite->isVisible());
    up(kB);
    wait(0.1);
    EXPECT_GT(hero().x(), kHome.x);
    EXPECT_EQ(hero().m_facing, Direction::Right);

    down(kB);
    world().hitPlayer(12);
    // 12 less 2 DP and 3 GP is 7, which leaves 93.
    EXPECT_EQ(hero().m_hp, 100 - (12 - 2 - 3));
}

TEST_F(Weapons, TheShieldComesDownEvenWhenBIsLetGoDuringAHitStop) {
    enterField();
    down(kB);
    world().attackEnemy(addRat({60, 0}), 1, true);
    // B is released while the stage stands still. If that were missed, the shield would stay up
    // and root him.
    up(kB);
    hold(Key::Left, 0.3);
    EXPECT_LT(hero().x(), kHome.x);
    EXPECT_FALSE(hero().m_shieldSprite->isVisible());
}

TEST_F(Weapons, EveryAllyWalksUpToAMonsterAndHitsIt) {
    for (const auto& [type, weapon] : {std::pair{UnitType::SwordMan, "sword"},
                                       {UnitType::Archer, "bow"},
                                       {UnitType::Wizard, "wand"},
                                       {UnitType::HammerMan, "hammer"},
                                       {UnitType::Nurse, "niddle"}}) {
        SCOPED_TRACE(weapon);
        enterField();
        EnemyBase* ally = world().createUnit(type, false, kHome + Vec2(-60, 40), 0, "", 1);
        EnemyBase* rat = addRat({40, 40});
        EXPECT_THAT(ally->m_weaponSprite->picture().name, StartsWith(weapon));
        EXPECT_TRUE(waitUntil([&] { return rat->m_hp < 30; }));
        // Each ally's first hit is worth 9, and the rat's defence takes 1 off.
        EXPECT_EQ(rat->m_hp, 30 - (9 - 1));
        shot(fmt::format("ally-{}", weapon));
    }
}

TEST_F(Weapons, AnArrowHurtsTheHeroUnlessAnAllyStandsInItsWay) {
    for (const auto& [guarded, hp] : {std::pair{false, 90}, {true, 100}}) {
        // Without this the guarded round would start with the 90 HP that the first one left.
        store().setInt(key::kHealth, 100);
        enterField();
        world().createUnit(UnitType::ArcherGoblin, true, kHome + Vec2(0, 70), 0, "goblin", 1);
        if (guarded)
            world().createUnit(UnitType::QuestBoy, false, kHome + Vec2(0, 20), 0, "", 1)->m_untargetable =
                true;
        wait(1);
        EXPECT_EQ(hero().m_hp, hp);
        EXPECT_THAT(world().m_enemyShots, IsEmpty());
        EXPECT_THAT(spritesOf("arrow"), SizeIs(guarded ? 0 : 1));
    }
}

using Armoury = GameTest;

TEST_F(Armoury, EveryWeaponOfTheGameFiresItsChargedAttackAndLeavesNothingBehind) {
    markQuestDone(story::kChargedShot);
    startIn("0_2_2");
    HelloWorld& world = *game().getWorld();
    // An open popup would take the keys meant for the hero.
    if (!game().getHudLayer()->m_popupStack.empty())
        game().getHudLayer()->closePopup();
    hold(Key::Right, 0.04);
    for (int index = 0; index < 25; ++index) {
        HelloWorld::setHeroWeapon(0, world.getWeaponOfIndex(index));
        // Brings the hero's sprite and numbers in line with the new weapon; the tag checked next
        // is the weapon's index.
        world.updatePlayerStat();
        ASSERT_EQ(world.m_player->m_weaponSprite->tag(), index);
        hold(kA, 2.1);
        // The swing's own shot and at least three from the volley, the smallest that a weapon has.
        EXPECT_THAT(world.m_playerShots, SizeIs(Ge(4)));
        wait(0.14);
        shot(fmt::format("charged-{:02}", index));
        // Waits until the last shot has gone and the hero is free, so that nothing carries over to
        // the next weapon.
        EXPECT_TRUE(waitUntil([&] { return world.m_playerShots.empty() && !world.m_player->m_busy; }, 6));
    }
}

} // namespace
} // namespace zorp
