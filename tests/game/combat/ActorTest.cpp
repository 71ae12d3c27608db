/*
 * Checks how the hero and the monsters walk, stop, choose a way and show their effects, by letting
 * the game run for a while and then reading positions and picture names. The first test moves bare
 * actors by hand, and all others enter the field that CombatTest draws. The expected numbers rest
 * on the stat tables written there, such as 100 health for the hero.
 */
#include "game/combat/CombatTest.h"

namespace zorp {
namespace {

using namespace testing;
using Actors = CombatTest;

TEST_F(Actors, AStepGrowsWithTheSquareOfTheFrameTimeUpToALimit) {
    launch();
    // The plain steps are 100 * speed * dt * dt: 100 * 30 * 0.0004 = 1.2 and 100 * 30 * 0.0009 =
    // 2.7. A dash is four times as long, 4.8, but the longer frame stops at 8.4 instead of 10.8.
    // Water leaves a thirtieth, 0.04, and a busy actor stays where it is.
    const struct {
        int speed;
        float dt;
        bool dashing, inWater, busy;
        float step;
    } cases[] = {
        {30, 0.02f, false, false, false, 1.2f}, {30, 0.03f, false, false, false, 2.7f},
        {30, 0.02f, true, false, false, 4.8f},  {30, 0.03f, true, false, false, 8.4f},
        {30, 0.02f, false, true, false, 0.04f}, {30, 0.02f, false, false, true, 0},
    };
    for (const auto& c : cases) {
        Movable* actor = Movable::createMovable(UnitType::Rat, 1, c.speed, "coin0.png");
        actor->move(Direction::Right);
        actor->m_dashing = c.dashing;
        actor->setInWater(c.inWater);
        actor->m_busy = c.busy;
        actor->updatePosition(c.dt);
        EXPECT_THAT(actor->m_desiredPosition, IsNear(Vec2(c.step, 0), 1e-4));
    }
}

TEST_F(Actors, TheHeroLooksTheWayHeWalksAndKeepsLookingWhenHeStops) {
    enterField();
    // Both sideways directions use the "right" pictures, and it is the walk to the right that
    // mirrors them.
    for (const auto& [key, side, flipped] : {std::tuple{Key::Right, "right", true},
                                             {Key::Left, "right", false},
                                             {Key::Up, "back", false},
                                             {Key::Down, "front", false}}) {
        down(key);
        wait(0.1);
        EXPECT_THAT(hero().picture().name, StartsWith(fmt::format("adin_run_{}", side)));
        up(key);
        wait(0.1);
        EXPECT_THAT(hero().picture().name, StartsWith(fmt::format("adin_idle_{}", side)));
        EXPECT_EQ(hero().isFlippedX(), flipped);
    }
}

TEST_F(Actors, AfterAnythingThatHoldsTheHeroHeWalksAsHeldOrStands) {
    markQuestDone(story::kDash);
    const struct {
        const char* name;
        std::function<void()> start, end;
    } holds[] = {
        {"attack", [this] { press(kA); }, [] {}},
        {"hit", [] { world().hitPlayer(12); }, [] {}},
        {"shield", [] { down(kB); }, [] { up(kB); }},
        {"dash",
         [this] {
             // A short press followed by holding the same key starts the dash.
             press(Key::Right);
             down(Key::Right);
         },
         [] {}},
    };
    for (const auto& hold : holds) {
        // Standing both before and after is the one combination left out. The key changes in the
        // middle of the hold, so what counts afterwards is the key's state then and not the one at
        // the start.
        for (const auto& [before, after] : {std::pair{true, true}, {true, false}, {false, true}}) {
            SCOPED_TRACE(fmt::format("{}, {} before, {} after", hold.name, before ? "walking" : "standing",
                                     after ? "walking" : "standing"));
            enterField();
            // A short walk turns the hero to the right, so that even the cases in which he stands
            // end on a "right" picture.
            this->hold(Key::Right, 0.1);
            if (before)
                down(Key::Right);
            wait(0.2);
            hold.start();
            wait(0.1);
            if (after)
                down(Key::Right);
            else
                up(Key::Right);
            hold.end();
            // Long enough for the attack, the hit or the dash to run out. Only then is x read
            // twice, to see whether he really moves and does not just show the running picture.
            wait(0.6);
            const float x = hero().x();
            wait(0.1);
            EXPECT_THAT(hero().picture().name, StartsWith(after ? "adin_run_right" : "adin_idle_right"));
            EXPECT_EQ(hero().x() > x, after);
            // The key may still be down here, and would otherwise be held into the next case.
            up(Key::Right);
        }
    }
}

TEST_F(Actors, ATargetIsChasedAlongTheLongerAxisAndHeldInSightWithinThreePoints) {
    enterField();
    // The offset leads from the hero to the rat, so the rat walks the opposite way. The gap on the
    // other axis decides the lock: 3 points keep it and 4 do not. Equal gaps go to the vertical
    // axis, and 30.9 against 30 still counts as equal.
    const struct {
        Vec2 offset;
        Direction way;
        bool lockedOn;
    } cases[] = {{{40, 3}, Direction::Left, true},
                 {{-40, 4}, Direction::Right, false},
                 {{30, 30}, Direction::Down, false},
                 {{30.9f, -30}, Direction::Up, false},
                 {{-3, 50}, Direction::Down, true}};
    for (const auto& c : cases) {
        EnemyBase* rat = addRat(c.offset);
        EXPECT_FALSE(rat->isTargetLockedOn());
        rat->setTarget(&hero());
        // Passing null does not make the rat forget the hero: it still heads for him in the next
        // line.
        rat->setTarget(nullptr);
        rat->moveToTarget();
        EXPECT_EQ(rat->m_direction, c.way);
        EXPECT_EQ(rat->isTargetLockedOn(), c.lockedOn);
    }
}

TEST_F(Actors, AMonsterChasesOnlyWhatItSees) {
    enterField();
    // Measured from kHome this wolf is the closer one in a straight line, 75 points against 90,
    // but it lies off on both axes. The other stands on the same row, and it is the one that
    // comes.
    EnemyBase* far = world().createUnit(UnitType::Wolf, true, kHome + Vec2(60, 45), 0, "", 1);
    EnemyBase* near = world().createUnit(UnitType::Wolf, true, kHome + Vec2(-90, 0), 0, "", 1);
    wait(0.2);
    EXPECT_EQ(near->x(), kHome.x - 90);
    wait(1);
    // The wolf did not start at once, so the way expected after 1.2 seconds is only 48 * 0.8 =
    // 38.4 points.
    EXPECT_NEAR(near->x(), kHome.x - 90 + 48 * 0.8, 1);
    EXPECT_EQ(far->position(), kHome + Vec2(60, 45));
}

TEST_F(Actors, TheHeroArrivesWithHisSavedHealthButNeverAboveHisMaximumNorDead) {
    // The start room has to exist as well, because a hero saved with 0 health wakes up there, with
    // his full 100. A saved 500 is cut to 100, and 40 is kept.
    writeField(room::kStart);
    const struct {
        int saved, hp;
        std::string_view room;
    } cases[] = {{40, 40, kField}, {500, 100, kField}, {0, 100, room::kStart}};
    for (const auto& [saved, hp, room] : cases) {
        store().setInt(key::kHealth, saved);
        enterField();
        EXPECT_EQ(hero().m_hp, hp);
        EXPECT_EQ(world().m_currentRoom, room);
    }
}

TEST_F(Actors, TheHerosEffectsShowAndCleanUpAfterThemselves) {
    enterField();
    // These 30 points are enough for a new level, whose effects are counted here and must all be
    // gone from the hero two seconds later.
    world().addHeroExp(0, 30);
    EXPECT_THAT(spritesOf("wing.png"), SizeIs(2));
    EXPECT_THAT(spritesOf("glowRect"), SizeIs(1));
    EXPECT_THAT(spritesOf("glowParticle"), SizeIs(18 + 80));
    wait(0.5);
    shot("level-up");
    wait(1.5);
    EXPECT_THAT(hero().children(), IsEmpty());

    hero().setGroundEffect(GroundEffect::Dark);
    hold(Key::Left, 0.7);
    // The platform keeps 8 points below the hero while he walks.
    EXPECT_EQ(spritesOf("darkPlatform").at(0)->position(), hero().position() - Vec2(0, 8));
    EXPECT_THAT(spritesOf("darkPixel"), SizeIs(4));
}

TEST_F(Actors, DamageNumbersOverlapByAPointAndTheEleventhLabelTakesOverTheFirst) {
    enterField();
    EXPECT_EQ(HelloWorld::createNumberSprite(-1), nullptr);
    Sprite* number = HelloWorld::createNumberSprite(105);
    const auto digits = findAll<Sprite>(number);
    ASSERT_THAT(digits, SizeIs(3));
    EXPECT_EQ(digits[0]->picture().name + digits[1]->picture().name + digits[2]->picture().name,
              "1.png0.png5.png");
    // Each digit begins one point before the end of the one to its left.
    EXPECT_EQ(digits[1]->boundingBox().left(), number->width() - 1);
    EXPECT_EQ(digits[2]->boundingBox().left(), digits[1]->boundingBox().right() - 1);

    // Eleven labels are asked for and ten are shown: "10" has taken the place of "0", the oldest.
    for (int i = 0; i <= 10; ++i)
        world().showLabelFromPool(&world(), kHome, std::to_string(i), 15, 0);
    EXPECT_THAT(texts(&world()), AllOf(SizeIs(10), Contains("10"), Not(Contains("0"))));
    wait(1.7);
    EXPECT_THAT(texts(&world()), IsEmpty());
}

} // namespace
} // namespace zorp
