/*
 * Times the traps and the pets against a hero who mostly stands still. Traps are handed to
 * createTrap() and live among the enemies, so shots and pets can meet them, yet nothing may kill
 * them. Pets come from flags in the store, which must be set before the field is entered, and they
 * choose their own goals: the hero, a monster or a drop. Where a trap and a pet meet, the tests
 * make sure that the pet is not distracted by it.
 */
#include "game/actors/Traps.h"
#include "game/combat/CombatTest.h"

namespace zorp {
namespace {

using namespace testing;
using Traps = CombatTest;
using Pets = CombatTest;

// A quarter of the hero's 100 HP less his 2 DP, which is 23, so one hit leaves 77.
constexpr int kTrapDamage = 100 / 4 - 2;

TEST_F(Traps, HiddenSpikesHurtOnlyWhileTheyAreOut) {
    enterField();
    world().createTrap(HiddenSpike::create(), kHome + Vec2(40, 0));
    wait(2.1);
    // He steps on at 2.1 s and is unhurt until 3.9 s; the spikes catch him by 4.1 s.
    moveHeroTo(kHome + Vec2(40, 0));
    wait(1.8);
    EXPECT_EQ(hero().m_hp, 100);
    wait(0.2);
    EXPECT_EQ(hero().m_hp, 100 - kTrapDamage);
}

TEST_F(Traps, TheSpikeWallCreepsLeftAndSlamsRight) {
    enterField();
    // The camera's place is taken as the zero for shakes(), so it is read only after two seconds
    // in the room.
    wait(2);
    const float camera = world().x();
    const auto shakes = [&] { return std::abs(world().x() - camera) > 1; };
    SpikeWall* wall = SpikeWall::create();
    world().createTrap(wall, {48, 200});
    wait(0.2);
    // In 0.2 s the wall has crept from 48 to 44.
    EXPECT_NEAR(wall->x(), 48 - 10 * 0.4, 0.01);
    EXPECT_FALSE(waitUntil(shakes, 2.2));
    EXPECT_TRUE(waitUntil(shakes, 1));
    // The shake comes with the slam, when the wall has crossed to the far right. After that it
    // creeps left again at its old speed.
    EXPECT_GT(wall->x(), 220);
    wait(1.5);
    EXPECT_TRUE(wall->m_moveLeft);
    EXPECT_EQ(wall->m_speed, 10);
}

TEST_F(Traps, TheAxeAndTheKnifeReachTheHeroAndShrugOffShots) {
    for (const bool axe : {true, false}) {
        // The first trap has hurt the hero, so his health is put back for the second.
        store().setInt(key::kHealth, 100);
        enterField();
        // The cast gives both branches one pointer type, which the conditional needs.
        EnemyBase* trap = axe ? static_cast<EnemyBase*>(SwingAxe::create()) : FlyingKnife::create();
        // The axe hangs two and a half times its height above him, where its swing reaches him;
        // the knife starts off to one side.
        world().createTrap(trap, kHome + (axe ? Vec2(0, 2.5f * trap->height()) : Vec2(90, 90)));
        plantShot(trap->boundingBox().centre(), 50);
        wait(kFrame);
        EXPECT_THAT(world().m_playerShots, IsEmpty());
        EXPECT_TRUE(waitUntil([] { return hero().m_hp == 100 - kTrapDamage; }));
        EXPECT_TRUE(contains(world().m_enemies, trap));
    }
}

TEST_F(Pets, APetKeepsUpWithTheHeroAndRestsBesideHim) {
    store().setBool(key::kPetCroOn, true);
    enterField();
    const Pet* cro = world().m_pets.at(0);
    hold(Key::Right, 1.2);
    wait(5);
    const Vec2 rest = cro->position();
    EXPECT_THAT(rest, IsNear(hero().position(), 14.2));
    // A second later it is at exactly the same point, so it rests and does not circle or tremble.
    wait(1);
    EXPECT_EQ(cro->position(), rest);
}

TEST_F(Pets, TheSlimeBitesEveryTwoSecondsAndCannotKillATrap) {
    store().setBool(key::kPetSlimeOn, true);
    enterField();
    EnemyBase* rat = addRat({50, 0});
    ASSERT_TRUE(waitUntil([&] { return rat->m_hp == 29; }));
    // The bites are two seconds apart and take 1 HP each: nothing yet at 1.9 s, the next by 2.1 s.
    wait(1.9);
    EXPECT_EQ(rat->m_hp, 29);
    wait(0.2);
    EXPECT_EQ(rat->m_hp, 28);

    HiddenSpike* spike = HiddenSpike::create();
    world().createTrap(spike, world().m_pets.at(0)->position());
    // Time for at least two bites at a trap that lies right under the slime.
    wait(5);
    EXPECT_TRUE(contains(world().m_enemies, spike));
    EXPECT_THAT(world().m_respawnQueue, IsEmpty());
}

TEST_F(Pets, TheSlimeTakesNoTrapForPreyAndKeepsUpWithTheHero) {
    // Functions and not finished actors, because each must be made after enterField() has built
    // its room.
    const std::pair<const char*, std::function<EnemyBase*()>> harmless[] = {
        {"hidden spike", [] { return HiddenSpike::create(); }},
        {"spike wall", [] { return SpikeWall::create(); }},
        {"swing axe", [] { return SwingAxe::create(); }},
        {"flying knife", [] { return FlyingKnife::create(); }},
        {"dragon's tail",
         [] {
             EnemyBase* tail = EnemyBase::createEnemy(UnitType::EvilDragon, 1, 0, "dragonTail.png");
             tail->m_untargetable = true;
             return tail;
         }},
    };
    store().setBool(key::kPetSlimeOn, true);
    for (const auto& [name, make] : harmless) {
        SCOPED_TRACE(name);
        enterField();
        hero().m_invulnerable = true;
        const Pet* slime = world().m_pets.at(0);
        EnemyBase* thing = make();
        // The tail is no trap, so it joins the scene and the enemies by hand.
        if (thing->m_untargetable) {
            thing->setPosition(kHome + Vec2(0, 90));
            world().m_batchNode->addChild(thing);
            world().m_enemies.emplace_back(thing);
        } else {
            world().createTrap(thing, kHome + Vec2(0, 90));
        }
        wait(1.5);
        EXPECT_THAT(slime->position(), IsNear(hero().position(), 23)) << "it left the hero at rest";
        // Walks away from the thing above him. A slime that had taken it for prey would stay
        // behind.
        hold(Key::Down, 0.8);
        wait(4);
        EXPECT_THAT(slime->position(), IsNear(hero().position(), 23)) << "it stayed behind";
    }
}

TEST_F(Pets, TheBunnyFetchesDropsAndSaysReadablyWhenTheBagIsFull) {
    store().setBool(key::kPetBunnyOn, true);
    enterField();
    dropWood({50, 0});
    EXPECT_TRUE(waitUntil([] { return world().m_fieldItems.empty(); }, 4));
    EXPECT_GT(hud().m_inventory->getTotalItemCount("wood"), 0);

    hud().m_inventory->reset();
    // Fills all usable slots with swords, so the wood finds no room.
    hud().m_inventory->addItem("sword", InventorySlotType::Single, Inventory::kUsableSlots);
    dropWood({50, 0});
    ASSERT_TRUE(waitUntil([] { return isToastShown("not enough inventory slot"); }, 4));
    // Held weakly: if the message were shown afresh again and again, this label would be replaced
    // and the handle empty after a second.
    const Weak<Label> toast = findAll<Label>(&hud()).back();
    wait(1);
    EXPECT_TRUE(toast) << "it was not started over";
}

} // namespace
} // namespace zorp
