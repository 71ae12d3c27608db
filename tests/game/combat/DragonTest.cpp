/*
 * Plays the dragon fight against the clock: breath, tail, falling meteors, then the same again. A
 * lair is the usual field with the dragon three tiles above the hero, either in the field itself
 * or in the afterlife room, and the two differ in what follows the dragon's death. The times in
 * the tests are seconds of the script since the room was entered, so they hold only while nothing
 * pauses the stage, and time spent in a menu does not count.
 */
#include "game/combat/CombatTest.h"

namespace zorp {
namespace {

using namespace testing;

class Dragons : public CombatTest {
protected:
    static constexpr auto kAfterlifeMap = "purgatory.tmx";

    void enterLair(bool afterlife) {
        constexpr int kDragonCode = 126;
        // The afterlife's layout is written under a map file name, while startIn() takes the
        // room's id.
        writeField(afterlife ? kAfterlifeMap : kField, {.unit = {{'x', kDragonCode}}}, 3);
        startIn(afterlife ? room::kAfterlife : kField, 0);
    }

    // Three deadly shots on one spot, so a death that was handled once per shot would show, for
    // example as more than the 20 EXP that the red dragon gives.
    static void slay() {
        for (int i = 0; i < 3; ++i)
            plantShot(world().m_boss->boundingBox().centre(), 100'000);
    }

    // Looks at the pictures as well as the enemies, so a part left in the scene counts even when
    // nothing can fight any more.
    static bool isDragonThere() { return !spritesOf("dragon").empty() || !world().m_enemies.empty(); }
};

TEST_F(Dragons, TheScriptBreathesStrikesRainsAndStartsOver) {
    enterLair(true);
    hero().m_invulnerable = true;
    // Takes times since the start and waits only for the difference: at(3.9) and then at(4.4)
    // waits 0.5 s the second time.
    auto at = [&, now = 0.0](double time) mutable { wait(time - std::exchange(now, time)); };
    // The head breathes when its present picture is none of the idle animation's frames.
    const auto breathes = [] {
        const auto& idle = pictures().findAnimation("evil_dragon_head")->frames;
        return std::ranges::count(idle, world().m_boss->picture().name, &Picture::name) == 0;
    };

    at(3.9);
    EXPECT_FALSE(breathes());
    at(4.4);
    EXPECT_TRUE(breathes());
    at(5.4);
    EXPECT_THAT(world().m_dragonTail->position(), IsNear(kHome + Vec2(0, -15), 0.01));
    at(15.2);
    EXPECT_FALSE(find("meteor"));
    at(16.8);
    const EnemyBase* aimed = world().m_enemies.back();
    // The meteor's target was fixed before this, so it must still come down on kHome, and it hurts
    // only once it has landed.
    moveHeroTo({40, 40});
    at(18.7);
    EXPECT_FALSE(aimed->m_damagesOnTouch);
    at(18.84);
    EXPECT_TRUE(aimed->m_damagesOnTouch);
    EXPECT_THAT(aimed->position(), IsNear(kHome, 0.01));
    at(30);
    EXPECT_FALSE(find("meteor") || breathes());
    // One round lasts 30.1 s, so the breath seen at 4.4 is due again at 34.5.
    at(30.1 + 4.4);
    EXPECT_TRUE(breathes());
}

TEST_F(Dragons, TheScriptWaitsUnderAMenuAndTheTailKills) {
    enterLair(false);
    wait(1);
    press(kStart);
    wait(10);
    press(kB);
    // The script has now run 1 + 3.8 = 4.8 s, just short of the tail's blow. With the 10 s in the
    // menu it would be long past it.
    wait(3.8);
    EXPECT_EQ(hero().m_hp, 100);
    wait(0.6);
    EXPECT_TRUE(world().m_stageOver);
}

TEST_F(Dragons, AMeteorsMarkWaitsUnderAMenuWithTheMeteor) {
    enterLair(false);
    hero().m_invulnerable = true;
    ASSERT_TRUE(waitUntil([] { return find("meteor") != nullptr; }, 20));
    // A meteor appears 60 to the right of the place it will hit and 200 above it.
    const Vec2 impact = find("meteor")->position() + Vec2(-60, -200);
    press(kStart);
    wait(3);
    press(kB);
    wait(0.5);
    const auto marks = spritesOf("skullMark");
    EXPECT_TRUE(std::ranges::any_of(
        marks, [&](const Sprite* mark) { return mark->position() == impact && mark->opacity() == 255; }));
}

TEST_F(Dragons, TheRedDragonGoesWholeAndIsBackWithTheRoom) {
    enterLair(false);
    slay();
    // Longer than a whole round of the script, so a blow still to come from the dead dragon would
    // have shown on the hero's HP.
    wait(31);
    EXPECT_FALSE(isDragonThere());
    EXPECT_EQ(hero().m_hp, 100);
    EXPECT_EQ(HelloWorld::getHeroExp(), 20);
    startIn(kField);
    EXPECT_TRUE(isDragonThere());
}

TEST_F(Dragons, TheMeteorsInTheAirFallWithTheDragonAndHurtNobody) {
    constexpr int kJohnsDragonQuest = 39;
    constexpr int kLowHealth = 15;
    for (const bool afterlife : {false, true}) {
        SCOPED_TRACE(afterlife ? "black" : "red");
        store().setInt(key::kCurrentQuest, kJohnsDragonQuest);
        store().setBool(key::kCurrentQuestMet, false);
        enterLair(afterlife);
        hero().m_invulnerable = true;
        // The meteor that aims at the hero lands at 18.8 s.
        wait(18.4);
        ASSERT_TRUE(find("meteor"));
        ASSERT_GT(spritesOf("skullMark").size(), 0u);
        hero().m_invulnerable = false;
        // So little health that a meteor's hit could hardly go unnoticed.
        world().setHeroHp(kLowHealth);

        slay();
        wait(0.2);
        EXPECT_FALSE(find("meteor"));
        EXPECT_THAT(spritesOf("skullMark"), IsEmpty());
        wait(1.5);
        shot(afterlife ? "after the black dragon" : "after the red dragon");
        if (!afterlife) {
            EXPECT_TRUE(hud().m_selectDialog) << "the travel offer";
            press(kB);
            wait(2);
        }
        EXPECT_EQ(hero().m_hp, kLowHealth);
        EXPECT_FALSE(world().m_stageOver);
        EXPECT_FALSE(hud().m_deadPopup);
    }
}

TEST_F(Dragons, TheBlackDragonsEndStartsOnceAndLeadsIntoTheStory) {
    enterLair(true);
    wait(1);
    // B stays down through the whole ending, to show that the talk starts without a fresh press.
    down(kB);
    slay();
    wait(1);
    EXPECT_FLOAT_EQ(director().timeScale(), 0.3f);
    // The end is already under way in slow motion. More hits must not start it again, and Start
    // must not open a menu over it.
    slay();
    press(kStart);
    EXPECT_THAT(hud().m_popupStack, IsEmpty());

    ASSERT_TRUE(waitUntil([] { return isQuestDone(story::kDragon); }, 5));
    EXPECT_EQ(director().timeScale(), 1);
    EXPECT_FALSE(isDragonThere());
    EXPECT_EQ(hero().position(), Vec2(120, 200));
    EXPECT_EQ(world().m_currentNpc->name(), "john");
    wait(4);
    EXPECT_THAT(spritesOf("ball.png"), SizeIs(1));
    EXPECT_THAT(world().m_npcs, SizeIs(2));
    EXPECT_TRUE(hud().m_letterboxTop) << "the talk has begun, though B was held all along";
}

} // namespace
} // namespace zorp
