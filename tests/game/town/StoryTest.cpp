// The story's beginning and end, with the game's own rooms, tables and scripts.

#include "TalkFixture.h"

namespace zorp {
namespace {

using testing::Contains;
using testing::ElementsAre;

class StoryTest : public TalkFixture {
protected:
    // The base is given the game's own tables here, where TalkFixture would default to the tests'
    // tables; the scripts and line numbers used below depend on that.
    StoryTest() : TalkFixture(Tables::OfTheGame) {}

    /// Everything before the dragons has been done.
    static void skipToTheFinale() {
        // Writes a value for each number below kDragon: false for kAfterTheCredits, which stays
        // open, and true for the others. kDragon and the numbers above it are left as they were.
        for (int event = 0; event < story::kDragon; ++event)
            store().setBool(key::questDone(event), event != kAfterTheCredits);
        HelloWorld::setHeroLevel(0, 40);
    }

    // Puts the hero 32 units under the character and walks him up into it. The desired and the
    // actual position are set together so that they agree when the world next updates. The
    // character must already be in the room, since the result of getNPC is dereferenced unchecked.
    void approach(std::string_view character) {
        Movable* hero = world().m_player;
        hero->m_desiredPosition = world().getNPC(character)->position() - Vec2{0, 32};
        hero->setPosition(hero->m_desiredPosition);
        wait(1);
        walkInto(Key::Up);
    }

    /// Listens up to a staged line, and lets what happens on it play.
    void watchLine(int number, double seconds) {
        listen(number + 1 - hud().m_talkIndex);
        wait(seconds);
        shot(fmt::format("event {} line {:03}", hud().m_eventId, number));
    }

    void slayTheDragon() { world().attackEnemy(world().m_dragonHead, kDeadlyBlow, false); }

    bool comesTo(std::string_view room) {
        return waitUntil([room] { return world().m_currentRoom == room; }, 25);
    }
    bool someoneSpeaks() {
        return waitUntil([] { return world().m_talkBox != nullptr; });
    }

    static constexpr int kAfterTheCredits = 42;
};

TEST_F(StoryTest, TheOpeningLoadsAndThenRunsOnToTheTitle) {
    launch();
    ASSERT_TRUE(waitUntil([] { return isShown("lblLoading"); }));
    wait(3.6);
    EXPECT_THAT(labelText("lblLoading"), testing::StartsWith("LOADING... 5"));
    wait(2);
    EXPECT_EQ(labelText("lblLoading"), "PRESS A TO CONTINUE");
    // No key is pressed in this test. The opening must still run 3.6 + 2 + 40 = 45.6 seconds after
    // the loading label was seen, and must have given way to the title 4 seconds later.
    wait(40);
    EXPECT_EQ(game().m_gameMode, GameMode::Opening);
    wait(4);
    EXPECT_EQ(game().m_gameMode, GameMode::Title);
}

TEST_F(StoryTest, RefusingTheFairyEndsTheGameAndStartsItOver) {
    startIn(room::kStart);
    ASSERT_TRUE(someoneSpeaks());
    listen();
    answer(kB);
    // One line per turn, so that the loop can look for the ending's frame between presses. It also
    // stops when the talk box goes.
    while (!find("EndingFrame") && world().m_talkBox)
        listen(1);
    // Neither button may cut the ending short: the event must still be running after both.
    press(kA);
    press(kB);
    EXPECT_TRUE(world().m_eventRunning);

    // The weak reference turns null when this HUD is destroyed, which tells a new start from a
    // talk that merely opens again in the old one.
    const Weak<HudLayer> first = &hud();
    const auto lastWords = [] {
        const auto labels = findAll<Label>();
        const auto last = std::ranges::find(labels, textOf("ending0_10"), &Label::text);
        return last != labels.end() && (*last)->screenBox().bottom() > 632;
    };
    EXPECT_TRUE(waitUntil(lastWords, 11));
    ASSERT_TRUE(waitUntil([&] { return !first; }));
    ASSERT_TRUE(someoneSpeaks());
    EXPECT_EQ(hud().m_eventId, story::kOpening);
}

TEST_F(StoryTest, BSkipsTheFairysTalkToHerQuestionAndItsAnswers) {
    startIn(room::kStart);
    ASSERT_TRUE(someoneSpeaks());
    // The size of a string literal includes its closing null, so one is taken off: "adin>" gives 6
    // - 1 = 5 characters of speaker prefix to drop from the text.
    ASSERT_EQ(line(), textOf("event0_0").substr(std::size("adin>") - 1));
    press(kB);
    wait(0.8);
    EXPECT_EQ(line(), textOf("event0_7").substr(std::size("fairy>") - 1));
    EXPECT_THAT(texts(hud().m_talkBox),
                ElementsAre("A. " + textOf("event0_option_0"), "B. " + textOf("event0_option_1")));
}

TEST_F(StoryTest, EveryQuestionStandsAboveItsAnswersHoweverItsTalkIsSkipped) {
    const auto lineAboveTheAnswers = [this](int event, Key button) {
        // As a character's bump leaves the world.
        world().m_eventRunning = true;
        hud().showEvent(event, true);
        someoneSpeaks();
        // line() waits until the text is typed out, so each press falls on a finished line. The
        // loop ends when the answers open, or on an empty line if the talk closes first.
        while (!hud().m_talkBox && line() != "")
            press(button);
        wait(0.8);
        const std::string above = line();
        hud().endEvent();
        wait(1);
        return above;
    };
    startIn(room::kVillage);
    for (const Language language : {Language::English, Language::Korean}) {
        store().setInt(key::kLanguage, toInt(language));
        for (int event = 0; event < story::kEventCount; ++event) {
            if (event == story::kDragon ||
                languages().findText(fmt::format("event{}_option_0", event)).empty())
                continue;
            SCOPED_TRACE(fmt::format("event {} in language {}", event, toInt(language)));
            const std::string question = lineAboveTheAnswers(event, kA);
            EXPECT_NE(question, "");
            // The same event is played twice, once with A through its lines and once with B, and
            // both ways must stop at the same question.
            EXPECT_EQ(lineAboveTheAnswers(event, kB), question);
        }
    }
}

TEST_F(StoryTest, JohnCannotBeSkippedAndHisPortalLeadsToTheVillage) {
    skipToTheFinale();
    startIn(room::kJohn);
    approach("john");
    press(kB);
    watchLine(17, 0);
    EXPECT_FALSE(world().getNPC("portal"));
    watchLine(18, 1.5);
    listen();
    answer(kA);
    listen();

    approach("john");
    // walkInto has seen an event begin, yet by the time it returns the event is over and only the
    // HUD is still busy.
    EXPECT_TRUE(hud().m_isBusy && !world().m_eventRunning);
    approach("portal");
    EXPECT_TRUE(comesTo(room::kVillage));
}

TEST_F(StoryTest, TheFinalePlaysFromTheBlackDragonThroughTheCredits) {
    skipToTheFinale();
    startIn(room::kJohn);
    approach("john");
    listen();
    answer(kA);
    listen();
    // The kill is written straight into the store, so the quest counts as fulfilled at the next
    // check without a hunt.
    store().setInt(key::killsOf("red_dragon_head"), 1);
    world().checkQuestDone();
    wait(1.5);
    press(kA);
    wait(1.5);
    press(kA);
    ASSERT_TRUE(comesTo(room::kAfterlife));
    slayTheDragon();
    ASSERT_TRUE(someoneSpeaks());
    wait(3);
    shot("event 100 over");
    listen();

    walkInto(Key::Up);
    ASSERT_EQ(hud().m_eventId, story::kFairysSecret);
    watchLine(7, 1.5);
    watchLine(20, 2.1);
    EXPECT_NEAR(world().getNPC("fairy")->x(), 142, 0.1);
    watchLine(22, 3);
    watchLine(23, 1);
    watchLine(99, 2.02);
    EXPECT_LT((world().m_starBall->position() - world().m_player->position()).length(), 2);
    watchLine(104, 1);
    EXPECT_FALSE(world().m_starBall);
    watchLine(124, 0.9);
    listen();
    EXPECT_EQ(store().getString(key::kSavePoint), room::kStart) << "quitting now must not strand the hero";

    ASSERT_TRUE(comesTo(room::kStart) && someoneSpeaks());
    watchLine(1, 1);
    watchLine(2, 1.2);
    watchLine(3, 1.2);
    watchLine(26, 0.8);
    listen();
    ASSERT_EQ(game().m_gameMode, GameMode::Credits);
    EXPECT_TRUE(isQuestDone(story::kSpring));
    wait(5.4);
    shot("credits");
    EXPECT_THAT(texts(), Contains(textOf("credit1") + "\n" + textOf("credit1_1")));

    ASSERT_TRUE(comesTo(room::kStart) && someoneSpeaks());
    watchLine(0, 1.5);
    press(kB);
    answer(kB);
    listen();
    hold(Key::Down, 0.3);
    hold(Key::Left, 3);
    EXPECT_NE(world().m_currentRoom, room::kStart);
}

TEST_F(StoryTest, TheBlackDragonStaysDownForAHeroWhoQuitsAfterTheFight) {
    skipToTheFinale();
    startIn(room::kAfterlife);
    slayTheDragon();
    ASSERT_TRUE(someoneSpeaks());

    reopen();
    startIn(room::kAfterlife);
    EXPECT_THAT(world().m_enemies, testing::IsEmpty());
    ASSERT_TRUE(someoneSpeaks());
    // A single B is enough to get through the talk here, and the hero must still reach the start
    // room with the event marked done.
    press(kB);
    EXPECT_TRUE(comesTo(room::kStart));
    EXPECT_TRUE(isQuestDone(story::kFairysSecret));
}

} // namespace
} // namespace zorp
