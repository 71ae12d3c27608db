/*
 * Follows quests from the balloon over a character through acceptance, kills and gathered items to
 * the travel offer and the reward, and covers the daily quests as well. Quest rows and texts are
 * supplied by the tests; startOn begins with the first row already running. Progress lives in the
 * store, so rounds that reuse a quest have to clear its flags. Much of the timing concerns screens
 * that ignore presses made too early.
 */
#include "TalkFixture.h"
#include "game/hud/VirtualPadButton.h"

namespace zorp {
namespace {

using testing::ElementsAre;
using testing::IsSupersetOf;

class QuestTest : public TalkFixture {
protected:
    // The table and the running quest are written before the start, which loads them. The running
    // quest is stored as a row index, here 0, while texts and finished quests go by the number in
    // the row, here 60.
    void startOn(const std::string& row, const std::string& bag) {
        writeQuests({row});
        store().setInt(key::kCurrentQuest, 0);
        startWith(bag);
        addTexts({"event60_0,edie>Well?", "event60_option_0,Yes", "event60_option_1,No",
                  "event60_after_0,edie>Done", "event60_after_1,adin>Bye"});
    }

    // One deadly blow, then a moment for the death to be counted and the drops to appear.
    void kill(UnitType type) {
        world().attackEnemy(world().createUnit(type, true, {88, 232}, 0, "", 1), kDeadlyBlow, false);
        wait(0.1);
    }

    void openDailyQuests() {
        press(kStart);
        hud().showDailyQuest();
    }

    static std::vector<int> dailyTargets() {
        std::vector<int> targets;
        targets.reserve(kDailyQuestCount);
        // The default of -1 shows up a target that was never written.
        for (int quest = 0; quest < kDailyQuestCount; ++quest)
            targets.push_back(store().getInt(key::dailyTarget(quest), -1));
        return targets;
    }
};

TEST_F(QuestTest, AQuestIsAcceptedMetTravelledToAndPaid) {
    writeRoom("0_1_0", "######\n#....#\n#.S..#\n#....#\n######");
    startOn("edie,0,60,quest,,0_1_0,wood,3,slime,2,woolHat,1,potionHP,3,coin,70", "1,wood,4");
    // This test accepts the quest by talking, so the running quest that startOn stored is taken
    // back.
    store().setInt(key::kCurrentQuest, kNoQuest);
    // Kills from before the quest must not count. After one more slime the list has to read 1/2
    // and not 10/2.
    store().setInt(key::killsOf("slime"), 9);
    bump("edie");
    listen();
    answer(kA);

    kill(UnitType::Slime);
    // Long enough for a travel offer to appear, had one kill of two been enough.
    wait(1.2);
    ASSERT_TRUE(isHeroFree());
    press(kStart);
    press(kA);
    EXPECT_THAT(texts(hud().m_questPopup),
                IsSupersetOf({textOf("wood") + "\n4/3", textOf("slime") + "\n1/2", std::string("N/A")}));
    press(kB, 2);

    kill(UnitType::Slime);
    wait(1.4);
    ASSERT_TRUE(hud().m_selectDialog);
    shot("travel offer");
    // A fresh offer ignores presses for a short while, so the answer has to wait.
    wait(0.5);
    press(kA);
    wait(1.5);
    shot("travel");
    EXPECT_EQ(labelText("lbl1"), textOf("press a"));
    press(kA);
    wait(kCurtainSeconds);
    ASSERT_EQ(world().m_currentRoom, "0_1_0");

    // Read only after the journey, since coins picked up from the floor on leaving are already in
    // the purse.
    const int coins = game().getCoin();
    bump("edie");
    // Three of the four wood are handed in, and three of the five potions are the reward.
    EXPECT_EQ(savedBag(), "1,wood,1,1,potionHP,5,1,jelly,2") << "with what the slimes left";
    EXPECT_EQ(game().getCoin(), coins + 70);
    EXPECT_TRUE(isQuestDone(60));
    EXPECT_EQ(currentQuest(), kNoQuest);
    EXPECT_THAT(listen(), ElementsAre("Done", "Bye"));
    EXPECT_TRUE(isHeroFree());
}

TEST_F(QuestTest, TheTravelOfferWaitsForATalkToEndAndComesOnce) {
    startOn("quest boy,0,60,quest,,0_1_1,wood,1", "1,wood,1");
    // The bag already holds the wood, so the quest is met at once, and the talk begins before the
    // offer can open.
    world().checkQuestDone();
    bump("edie");
    wait(2);
    EXPECT_FALSE(hud().m_selectDialog);
    listen();
    wait(1);
    ASSERT_TRUE(hud().m_selectDialog);

    press(kB);
    // The offer was declined, so checking again must not bring it back.
    world().checkQuestDone();
    wait(2);
    EXPECT_TRUE(isHeroFree());
}

TEST_F(QuestTest, TheTravelOfferTakesNoPressMeantForTheFight) {
    const auto padA = [] { return hud().m_aButton->screenBox().centre(); };
    // Pressed as the offer opens, or held from the fight and let go after it.
    const std::pair<std::function<void()>, bool> strays[] = {
        {[this] { press(kA); }, false},
        {[this] { press(kB); }, false},
        {[&] {
             touch(TouchPhase::Ended, padA());
             wait(kFrame);
         },
         true},
    };
    for (const auto& [stray, heldFromTheFight] : strays) {
        SCOPED_TRACE(&stray - &strays[0].first);
        // The last round met this quest; without clearing the flag and the kills no new offer
        // would come.
        store().setBool(key::kCurrentQuestMet, false);
        store().setInt(key::killsOf("slime"), 0);
        startOn("edie,0,60,quest,,0_1_1,slime,1", "");
        if (heldFromTheFight)
            touch(TouchPhase::Began, padA());
        kill(UnitType::Slime);
        ASSERT_TRUE(waitUntil([] { return hud().m_selectDialog != nullptr; }));
        stray();
        wait(1.1);
        EXPECT_TRUE(hud().m_selectDialog);
        EXPECT_FALSE(hud().m_goToNPCPopup);
    }
    // The same key is accepted once the offer has stood for a while, which shows that the earlier
    // presses were ignored and not the key itself.
    press(kA);
    EXPECT_TRUE(waitUntil([] { return hud().m_goToNPCPopup != nullptr; }, 1.1));
}

TEST_F(QuestTest, WhatTheKillLeftOnTheFloorTravelsWithTheHero) {
    startOn("edie,0,60,quest,,0_1_1,slime,1", "");
    kill(UnitType::Slime);
    ASSERT_TRUE(waitUntil([] { return hud().m_selectDialog != nullptr; }));
    std::map<std::string, int> lying;
    int coins = game().getCoin();
    for (const Movable* item : world().m_fieldItems)
        ++lying[item->name()];
    // A coin's tag is its worth, so the sum is what the purse should hold after the journey.
    for (const Movable* pickup : world().m_pickups)
        coins += pickup->m_unitType.asPickup() == PickupType::Coin ? pickup->tag() : 0;
    // Both an item and a coin are needed, or the checks below would pass without proving anything.
    ASSERT_FALSE(lying.empty() || coins == game().getCoin()) << "the slime left nothing to take along";

    wait(0.6);
    press(kA);
    wait(1.5);
    ASSERT_EQ(labelText("lbl1"), textOf("press a"));
    press(kA);
    wait(kCurtainSeconds);
    EXPECT_EQ(game().getCoin(), coins);
    for (const auto& [name, count] : lying)
        EXPECT_EQ(hud().m_inventory->getTotalItemCount(name), count) << name;
}

TEST_F(QuestTest, AFullBagSaysSoBeforeTheTravelLeavesAnyDropBehind) {
    writeRoom("0_1_0", "######\n#....#\n#.S..#\n#....#\n######");
    const std::string full = crammed("");
    for (const bool goesAnyway : {false, true}) {
        SCOPED_TRACE(goesAnyway ? "goes anyway" : "stays");
        store().setBool(key::kCurrentQuestMet, false);
        store().setInt(key::killsOf("slime"), 0);
        startOn("edie,0,60,quest,,0_1_0,slime,1", full);
        // Drops vary, so slimes are killed until an item lies on the floor.
        while (world().m_fieldItems.empty())
            kill(UnitType::Slime);
        const std::size_t lying = world().m_fieldItems.size();
        ASSERT_TRUE(waitUntil([] { return hud().m_selectDialog != nullptr; }));
        wait(0.6);
        press(kA);
        wait(1.5);
        ASSERT_EQ(labelText("lbl1"), textOf("press a"));

        // The first A brings the warning about the full bag. The second follows too quickly to
        // count as consent to leave the drops behind.
        press(kA, 2);
        wait(0.5);
        shot("a full bag before the travel");
        EXPECT_EQ(toastText(), textOf("not enough inventory slot"));
        EXPECT_EQ(world().m_currentRoom, "0_1_1");
        EXPECT_TRUE(hud().m_goToNPCPopup);
        EXPECT_EQ(world().m_fieldItems.size(), lying);

        // After the warning, A travels and gives up the drops, while B stays in the room with
        // them.
        press(goesAnyway ? kA : kB);
        wait(kCurtainSeconds);
        EXPECT_EQ(world().m_currentRoom, goesAnyway ? "0_1_0" : "0_1_1");
        EXPECT_EQ(savedBag(), full);
        if (goesAnyway)
            continue;
        EXPECT_TRUE(isHeroFree());
        EXPECT_EQ(world().m_fieldItems.size(), lying) << "it waits for the hero to make room";
        // One slot is freed, and the drop that was left lying can now be picked up.
        hud().m_inventory->removeItem("mace", 1);
        EXPECT_TRUE(world().pickUpItem(world().m_fieldItems.front()));
        EXPECT_EQ(world().m_fieldItems.size(), lying - 1);
    }
}

TEST_F(QuestTest, ARewardWaitsForRoomAndCountsTheSlotThatTheQuestFrees) {
    // Handing in three of four wood leaves one, so its slot stays taken and the hatchet has no
    // room. The refusal must take no wood, give no experience and keep the quest running.
    const std::string full = crammed("1,wood,4");
    startOn("edie,0,60,quest,repeat,0_1_1,wood,3,,,,,hatchet,1,exp,7", full);
    bump("edie");
    EXPECT_EQ(toastText(), textOf("not enough inventory slot"));
    EXPECT_EQ(std::tuple(savedBag(), currentQuest(), HelloWorld::getHeroExp()), std::tuple(full, 0, 0));
    EXPECT_EQ(balloonOf("edie"), "exclaim.png");
    EXPECT_TRUE(isHeroFree());

    // With exactly three wood the hand-in empties the slot, and the hatchet fits although the bag
    // is full beforehand.
    hud().m_inventory->removeItem("wood", 1);
    bump("edie");
    listen();
    EXPECT_EQ(savedBag(), crammed("", 1) + ",0,hatchet,1");
    EXPECT_EQ(HelloWorld::getHeroExp(), 7);
    EXPECT_EQ(balloonOf("edie"), "question.png") << "it repeats";
}

TEST_F(QuestTest, HandingInTheDogsQuestTeachesTheDash) {
    // The row asks for nothing, so the quest can be handed in at the first meeting. Edie is its
    // giver here, so the lesson depends on the quest's number.
    startOn("edie,0,9,quest,,0_1_1", "");
    bump("edie");
    EXPECT_TRUE(world().m_player->m_dashUnlocked);
    EXPECT_FALSE(world().m_player->m_chargeUnlocked);
    EXPECT_EQ(toastText(), textOf("dash enabled description"));
}

TEST_F(QuestTest, EveryBalloonInTheRoomFollowsTheQuestAtOnce) {
    writeQuests({"edie,0,60,quest,,0_1_1,slime,1", "john,0,61,quest,,0_1_1", "tom,0,62,quest,,0_1_1"});
    startWith("");
    addTexts(
        {"event60_0,edie>Well?", "event60_option_0,Yes", "event60_option_1,No", "event60_after_0,edie>Done"});
    for (const auto& [name, offset] :
         {std::pair("edie", Vec2{24, 0}), std::pair("john", Vec2{0, 16}), std::pair("tom", Vec2{0, -16})})
        world().addNPC(world().m_player->position() + offset, name);
    const auto balloons = [] { return std::vector{balloonOf("edie"), balloonOf("john"), balloonOf("tom")}; };
    ASSERT_THAT(balloons(), ElementsAre("question.png", "question.png", "question.png"));

    bump("edie");
    listen();
    answer(kA);
    // One quest runs at a time, so starting hers removes the question marks of the other two until
    // it has ended.
    EXPECT_THAT(balloons(), ElementsAre("waitingTalkBox.png", "", "")) << "started";
    kill(UnitType::Slime);
    EXPECT_THAT(balloons(), ElementsAre("exclaim.png", "", "")) << "met";
    // Waits for the travel offer, which B declines so that the hero can walk up and hand in the
    // quest.
    wait(1.5);
    press(kB);
    bump("edie");
    listen();
    EXPECT_THAT(balloons(), ElementsAre("", "question.png", "question.png")) << "ended";
}

TEST_F(QuestTest, TheBalloonFollowsWhatTheBagGaveUpOnceItCloses) {
    startOn("edie,0,60,quest,,0_1_1,wood,1", "1,wood,1");
    world().addNPC(world().m_player->position() + Vec2{0, 16}, "edie");
    ASSERT_EQ(balloonOf("edie"), "exclaim.png");
    press(kSelect);
    press(kA);
    // Throws away the wood that met the quest; the balloon has to fall back from met to waiting
    // when the bag closes.
    choose(1);
    press(kB);
    EXPECT_EQ(balloonOf("edie"), "waitingTalkBox.png");
}

TEST_F(QuestTest, TheWorldMapMarksOnlyItsOwnRooms) {
    writeQuests({"edie,0,60,quest,,0_1_2,wood,1", "edie,9,61,quest,,0_3_3", "edie,,62,quest,,0_3_3",
                 "john,0,63,quest,,3_0_4", "john,0,64,quest,,purgatory", "girl,0,102,quest,,0_4_2"});
    startWith("");
    const auto marks = [](int quest) {
        store().setInt(key::kCurrentQuest, quest);
        // Each call gets its own map, so marks from an earlier call cannot be counted again.
        auto* map = make<TileMap>();
        world().checkAndShowQuestOnMap(map);
        // The marks are joined into one text, so a surplus mark fails the comparison as surely as
        // a misplaced one.
        std::string found;
        for (const Sprite* mark : findAll<Sprite>(map))
            found += fmt::format("{} {} {}", mark->picture().name, mark->x(), mark->y());
        return found;
    };
    EXPECT_EQ(marks(kNoQuest), "question.png 88 128");
    EXPECT_EQ(marks(0), "waitingTalkBox.png 88 128");
    // Two rooms across and one up from the first mark: 88 plus twice 48 is 184, and 128 plus 32 is
    // 160. The row asks for nothing, so it counts as met.
    EXPECT_EQ(marks(1), "exclaim.png 184 160");
    // These two rows lie in rooms outside this map.
    EXPECT_EQ(marks(3) + marks(4), "");
}

TEST_F(QuestTest, ADailyQuestPaysOnceAndAFullDayCountsOnce) {
    startWith("");
    kill(UnitType::Slime);
    EXPECT_EQ(toastText(), textOf("daily quest complete"));
    openDailyQuests();
    // The first quest in the list is unfinished, so A pays nothing. The slime finished the second
    // one, and two presses there must still pay 5 gems only once.
    press(kA);
    EXPECT_EQ(game().getGem(), 0);
    press(Key::Down);
    press(kA, 2);
    EXPECT_EQ(game().getGem(), 5);
    EXPECT_THAT(texts(need("btn1")), ElementsAre("V"));
    EXPECT_EQ(store().getInt(key::kDailyAllDoneCount), 0);

    // The slime was the first of four daily quests; these three complete the day.
    for (const UnitType type : {UnitType::EvilTree, UnitType::Wolf, UnitType::EyedSlime})
        HelloWorld::checkDailyQuest(type);
    wait(3);
    EXPECT_EQ(store().getInt(key::kDailyAllDoneCount), 1);
}

TEST_F(QuestTest, DailyQuestsLastTheirDayAndAreRenewedAcrossAMonthsEnd) {
    setClock("2026-03-31T03:00:00Z");
    startWith("");
    EXPECT_THAT(dailyTargets(), ElementsAre(57, 7, 8, 20));
    HelloWorld::checkDailyQuest(UnitType::Slime);
    // The new level and a second entry on the same day must not draw the quests again.
    HelloWorld::setHeroLevel(0, 30);
    startIn("0_1_1");
    EXPECT_TRUE(store().getBool(key::dailyDone(1)));

    skip(24 * 3600);
    reopen();
    launch();
    // False stands for a time not yet confirmed by the server. The stored day, written as year,
    // month and day in one number, must then stay although the clock has moved on.
    HelloWorld::resetDailyQuest(false);
    EXPECT_EQ(store().getInt(key::kDailyDrawDay), 20260331) << "the server has not told the time yet";

    reopen();
    startIn("0_1_1");
    EXPECT_FALSE(store().getBool(key::dailyDone(1)));
    const auto drawn = dailyTargets();
    EXPECT_THAT(drawn, testing::Each(testing::AnyOfArray({57, 27, 7, 29, 28, 39, 38, 37, 40})));
    // A set drops repeats, so a size of four proves the targets differ.
    EXPECT_EQ(std::set(drawn.begin(), drawn.end()).size(), 4u);
    // A confirmed time on the same day must leave the new draw alone.
    HelloWorld::resetDailyQuest(true);
    EXPECT_EQ(dailyTargets(), drawn);
}

TEST_F(QuestTest, TheSameDayOfTheNextMonthIsANewDay) {
    for (const char* day : {"2026-03-05T03:00:00Z", "2026-04-05T03:00:00Z"}) {
        SCOPED_TRACE(day);
        setClock(day);
        reopen();
        startWith("");
        // If only the day of the month were compared, the second round would find the first
        // round's quest still done.
        EXPECT_FALSE(store().getBool(key::dailyDone(1)));
        for (const UnitType type : {UnitType::EvilTree, UnitType::Slime, UnitType::Wolf, UnitType::EyedSlime})
            HelloWorld::checkDailyQuest(type);
        openDailyQuests();
        press(kB, 2);
    }
    EXPECT_EQ(store().getInt(key::kDailyAllDoneCount), 2);
}

TEST_F(QuestTest, AnOlderSavesDayOfTheMonthStandsForTodayOnlyWhenItIsTodays) {
    setClock("2026-03-05T03:00:00Z");
    // The clock stands on the fifth. A bare 5 is taken for today and keeps the quests, while 4, 6
    // and -1 cause a new draw.
    for (const auto& [stored, drawn] : {std::pair{5, false}, {4, true}, {6, true}, {-1, true}}) {
        store().setInt(key::kDailyDrawDay, stored);
        // Serves as a marker: a new draw clears it, and a kept day leaves it set.
        store().setBool(key::dailyDone(1), true);
        reopen();
        startWith("");
        EXPECT_EQ(!store().getBool(key::dailyDone(1)), drawn) << stored;
    }
    EXPECT_EQ(store().getInt(key::kDailyDrawDay), 20260305);

    // A bare day of the month is accepted here too, so finishing the four quests must not count
    // today a second time.
    store().setInt(key::kDailyAllDoneDay, 5);
    for (const UnitType type : {UnitType::EvilTree, UnitType::Slime, UnitType::Wolf, UnitType::EyedSlime})
        HelloWorld::checkDailyQuest(type);
    openDailyQuests();
    EXPECT_EQ(store().getInt(key::kDailyAllDoneCount), 0) << "today was counted before the update";
}

} // namespace
} // namespace zorp
