/*
 * Plays small scripted talks and checks what is said, which balloon the character shows and
 * whether the hero is free afterwards. Most tests write quest rows, start the game, add texts and
 * then bump into a character; the order matters, as texts added after the start join the game's
 * own. Others hand a message straight to the HUD to look at typing and placement, or use the
 * game's own texts for characters who open a shop, heal or refuse.
 */
#include "TalkFixture.h"

namespace zorp {
namespace {

using testing::ElementsAre;
using testing::IsSupersetOf;

class TalkTest : public TalkFixture {
protected:
    void startWithScripts(const std::vector<std::string>& rows) {
        writeQuests(rows);
        startWith("");
        addTexts({"event60_0,edie>One", "event60_1,adin>Two", "event60_2,no speaker",
                  "event60_3,edie>Hey!(yell)", "event61_0,edie>Well?", "event61_1,edie>Please?",
                  "event61_option_0,Yes", "event61_option_1,No", "event61_choose_0_0,nobody>Thanks",
                  "event61_choose_1_0,adin>Sorry", "event62_0,edie>가나", "edie idle talk,Idle",
                  "edie waiting talk,Waiting"});
    }
};

TEST_F(TalkTest, ACharacterTellsEachOpenTalkOnceAndThenIdles) {
    // The first two rows must stay silent: one asks for level 9 and the other belongs to sam.
    // Event 60 is therefore the first that edie tells.
    startWithScripts(
        {"edie,9,61,talk", "sam,0,61,talk", "edie,0,60,talk", "edie,0,-1,talk", "edie,0,62,talk"});
    bump("edie");
    EXPECT_TRUE(isQuestDone(60));
    // The third script line has no "speaker>" part, and the box goes on showing the line before
    // it, so "Two" is heard twice.
    EXPECT_THAT(listen(3), ElementsAre("One", "Two", "Two"));
    // The fourth line ends in "(yell)", which enlarges the box and is not part of the words shown.
    EXPECT_FLOAT_EQ(world().m_talkBox->scale(), 1.4f);
    EXPECT_THAT(listen(), ElementsAre("Hey!"));
    EXPECT_TRUE(isHeroFree());
    EXPECT_EQ(balloonOf("edie"), "");

    bump("edie");
    EXPECT_THAT(listen(), ElementsAre("Idle"));
    EXPECT_TRUE(isHeroFree());
}

TEST_F(TalkTest, TypingShowsWholeCharactersAndAFinishesTheLineFirst) {
    startWithScripts({});
    // No walk starts this talk, so the speaker is set by hand before the message is shown.
    world().m_currentNpc = world().addNPC({80, 200}, "edie");
    hud().showSingleNPCMessage("가나다라마바");
    std::vector<std::string> shown;
    for (int frame = 0; frame < 7; ++frame) {
        wait(kFrame);
        // Reads the label directly, since line() would wait until the whole text has been typed.
        shown.push_back(findAll<Label>(world().m_talkBox).at(0)->text());
    }
    // Each of these syllables takes three bytes in UTF-8. The first appears in the fourth frame
    // and the second in the seventh, and no partial character may show in between.
    EXPECT_THAT(shown, ElementsAre("", "", "", "가", "가", "가", "가나"));

    press(kA);
    EXPECT_THAT(texts(world().m_talkBox), ElementsAre("가나다라마바"));
    press(kA);
    EXPECT_TRUE(isHeroFree());
}

TEST_F(TalkTest, TheBoxStaysInViewWhereverItsSpeakerStands) {
    startWithScripts({});
    const std::string longest = "A line that is long enough to need three whole rows of the box";
    for (const Vec2 offset : {Vec2{-120, 0}, Vec2{120, 0}, Vec2{0, 90}, Vec2{0, -90}, Vec2{80, 60}}) {
        for (const std::string& text : {longest, longest + "(yell)"}) {
            world().m_currentNpc = world().addNPC(world().m_player->position() + offset, "edie");
            hud().showSingleNPCMessage(text);
            // listen() also checks for each line that the box is in view, so this covers five
            // places with a plain and a yelled text each.
            EXPECT_THAT(listen(), ElementsAre(longest));
        }
    }
}

TEST_F(TalkTest, BSkipsToTheAnswersAndOnlyAnswerAAcceptsTheQuest) {
    startWithScripts({"edie,0,61,quest,,0_1_1,wood,1"});
    bump("edie");
    press(kB);
    press(kA);
    wait(0.8);
    EXPECT_THAT(texts(), IsSupersetOf({"A. Yes", "B. No"}));
    answer(kB);
    EXPECT_THAT(listen(), ElementsAre("Sorry"));
    // A refusal takes on no quest and leaves the offer open, so the next bump starts again from
    // the first line.
    EXPECT_EQ(currentQuest(), kNoQuest);
    EXPECT_EQ(balloonOf("edie"), "question.png");

    bump("edie");
    EXPECT_THAT(listen(), ElementsAre("Well?", "Please?"));
    answer(kA);
    EXPECT_THAT(listen(), ElementsAre("Thanks"));
    // The current quest is the row's number, here 0 for the first row, and not its event number
    // 61.
    EXPECT_EQ(currentQuest(), 0);
    EXPECT_EQ(balloonOf("edie"), "waitingTalkBox.png");

    bump("edie");
    EXPECT_THAT(listen(), ElementsAre("Waiting"));
}

TEST_F(TalkTest, CharactersWhoOpenNothingLetTheHeroGo) {
    store().setString(key::heroTier(0), "2");
    startWith("");
    // The signature "()Z" stands for a Java method without arguments that returns a boolean.
    host().install("isGPGSupported", "()Z", [](const HostValue&) { return HostValue(false); });
    markQuestDone(story::kArena);

    for (const auto& [character, toast] :
         {std::pair("doctor", "no more evolution"), std::pair("hustle", "log in first google")}) {
        startIn("0_1_1");
        bump(character);
        EXPECT_EQ(toastText(), textOf(toast));
        EXPECT_TRUE(isHeroFree()) << character;
    }

    startIn("0_1_1");
    // Lowered first, so that the return to full health can only come from the bump.
    world().m_player->m_hp = 1;
    bump("floppy disk");
    EXPECT_EQ(world().m_player->m_hp, world().m_player->m_maxHp);
    EXPECT_TRUE(isHeroFree());
}

TEST_F(TalkTest, WhoeverHustleHasTalkedToNeedNotMeetHimAgainForTheMenusArena) {
    struct Case {
        int level;
        int quest;
        bool signedIn;
        const char* menuToast;
    };
    // While another quest runs, or below his level limit, Hustle skips his introduction.
    for (const auto& [level, quest, signedIn, menuToast] :
         {Case{5, 0, true, ""}, Case{1, kNoQuest, true, ""}, Case{5, 0, false, "log in first google"}}) {
        SCOPED_TRACE(level);
        // Cleared for each case, because the visit in the case before may have marked it done.
        store().setBool(key::questDone(story::kArena), false);
        store().setInt(key::heroLevel(0), level);
        store().setInt(key::kCurrentQuest, quest);
        host().install("isGPGSupported", "()Z", [signedIn](const HostValue&) { return HostValue(signedIn); });
        // The seven empty rows are padding: with edie's row at 0 they fill 1 to 7, so hustle's row
        // gets number 8, the same as its event.
        startWithScripts(
            {"edie,0,60,quest,,0_1_1,slime,1", "", "", "", "", "", "", "", "hustle,5,8,quest,,0_1_1"});
        bump("hustle");
        EXPECT_EQ(bool(hud().m_arenaPopup), signedIn);
        ASSERT_TRUE(waitUntil([] { return !hud().m_indicatorPopup && !hud().isScreenSettling(); }));
        press(kB);
        press(kStart);
        tap("btnMenu5");
        EXPECT_EQ(bool(hud().m_arenaPopup), signedIn);
        if (!signedIn) {
            EXPECT_EQ(toastText(), textOf(menuToast));
        }
    }
}

TEST_F(TalkTest, TheAlchemistOnlyTalksUntilHisQuestIsDone) {
    writeQuests({});
    store().setBool(key::questDone(story::kAlchemist), false);
    startWith("");
    bump("alchy");
    EXPECT_THAT(listen(), ElementsAre(textOf("alchy idle talk")));
    // Changed in the running game, so the next bump must open the shop without a restart.
    markQuestDone(story::kAlchemist);
    bump("alchy");
    EXPECT_TRUE(hud().m_alchyShopPopup);
}

} // namespace
} // namespace zorp
