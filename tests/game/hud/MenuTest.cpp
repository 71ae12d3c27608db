/*
 * Opens the menu and its screens by cursor and by touch, and checks which screen comes up, what a
 * refusal says and what is left in the store afterwards. Most checks rest on the depth of the
 * popup stack: 1 is the menu alone, 2 the menu with a screen over it. Closing a screen has to
 * bring the cursor back to its entry, and several tests rely on that for their next key.
 */
#include "HudTest.h"

#include "game/core/Progress.h"
#include "game/hud/Screen.h"

namespace zorp {
namespace {

class Menu : public HudTest {
protected:
    /// Arrows alone, along the rows and columns of the menu.
    void moveCursorTo(const Node* entry) {
        // The bound ends the loop when the arrows cannot reach the entry; the caller's next checks
        // then fail instead of the test hanging.
        for (int step = 0; step < 8 && hud().m_currentItem != entry; ++step) {
            // Rows are settled before columns, with y growing upward. An entry one row lower and
            // two columns to the right takes Down, Right, Right. The comparison with 0 is exact,
            // so entries of one row must share the very same y.
            const Vec2 way = entry->position() - hud().m_currentItem->position();
            if (way.y != 0)
                press(way.y > 0 ? Key::Up : Key::Down);
            else
                press(way.x > 0 ? Key::Right : Key::Left);
        }
    }
};

TEST_F(Menu, EveryEntryOpensAndClosesByKeysAndByTouch) {
    // Progress at which all the entries below can open; without it some only answer with a toast,
    // as the next test shows.
    markQuestDone(story::kArena);
    markQuestDone(story::kAlchemist);
    store().setInt(key::kCurrentQuest, 1);
    // Pointers to members, so the slot is read from hud() after the entry has been chosen and not
    // while the table is built.
    const std::pair<MainMenuEntry, Weak<Node> HudLayer::*> entries[] = {
        {MainMenuEntry::Quest, &HudLayer::m_questPopup},
        {MainMenuEntry::Map, &HudLayer::m_mapPopup},
        {MainMenuEntry::Shop, &HudLayer::m_cashShopPopup},
        {MainMenuEntry::Insurance, &HudLayer::m_peterShopPopup},
        {MainMenuEntry::Pvp, &HudLayer::m_arenaPopup},
        {MainMenuEntry::Alchemy, &HudLayer::m_alchyShopPopup},
        {MainMenuEntry::DailyQuest, &HudLayer::m_dailyQuestPopup},
        {MainMenuEntry::Setting, &HudLayer::m_settingPopup},
        {MainMenuEntry::Reset, &HudLayer::m_abDialog},
    };
    start();
    press(kStart);
    // The menu stays open through both rounds, so the second round also shows that closing by B
    // leaves an entry fit to be opened again.
    for (const bool byTouch : {false, true}) {
        for (const auto& [entry, screen] : entries) {
            const Node* button = need(numbered("btnMenu", toInt(entry)));
            SCOPED_TRACE(button->name());
            moveCursorTo(button);
            byTouch ? tap(button) : press(kA);
            wait(0.5);
            // An indicator counts as a screen of its own, so the depth means something only once
            // it has gone.
            ASSERT_TRUE(waitUntil([] { return !hud().m_indicatorPopup; }));
            ASSERT_EQ(openScreens(), 2);
            EXPECT_EQ((hud().*screen).get(), hud().m_currentPopup.get());

            byTouch ? tap(kPadB) : press(kB);
            ASSERT_EQ(openScreens(), 1);
            // B took away the upper screen only: cursor and selector are back on the entry, and
            // the world stays paused because the menu is still up.
            EXPECT_EQ(hud().m_currentItem, button);
            EXPECT_EQ(hud().m_currentSelector->position(), button->position());
            EXPECT_TRUE(world().m_paused);
        }
    }
}

TEST_F(Menu, EntriesThatCannotOpenSayWhy) {
    start();
    press(kStart);
    // The room changes while the menu is already open, so the map has to be refused at the moment
    // of the tap.
    world().m_currentRoom = room::kAfterlife;
    for (const auto& [button, reason] : {std::pair{"btnMenu1", "can not show map"},
                                         {"btnMenu4", "coming soon"},
                                         {"btnMenu5", "meet girl first"}}) {
        tap(button);
        EXPECT_EQ(toastText(), textOf(reason));
        EXPECT_EQ(openScreens(), 1);
    }
}

TEST_F(Menu, TheCommunityIsOfferedOnlyInKoreanWithAPageAndOpensOnlyByATap) {
    start();
    store().setInt(key::kLanguage, toInt(Language::Korean));
    press(kStart);
    EXPECT_FALSE(isShown("btnMenu7")) << "without a page, the entry would lead nowhere";
    EXPECT_FALSE(isShown("lblMenu7"));
    press(kB);

    // From here on there is a page, and the language alone decides whether the entry shows. The
    // menu is closed and opened again around each change.
    game().m_settings.communityUrl = "https://example.org/vale";
    store().setInt(key::kLanguage, toInt(Language::English));
    press(kStart);
    EXPECT_FALSE(isShown("btnMenu7"));
    press(kB);

    store().setInt(key::kLanguage, toInt(Language::Korean));
    press(kStart);
    EXPECT_FALSE(isShown("btnMenu8"));
    // The cursor can get to the entry, but A opens no link there; the tap after it must add
    // exactly one.
    moveCursorTo(need("btnMenu7"));
    press(kA);
    EXPECT_THAT(links(), testing::IsEmpty());
    tap("btnMenu7");
    EXPECT_THAT(links(), testing::ElementsAre("https://example.org/vale"));
}

TEST_F(Menu, TheSettingsOfferAReviewOnlyWithAStorePage) {
    // The panel, and how far the rows lie off the middle of the room below its title.
    const auto frame = [this](const char* lastRow) {
        // With y growing upward, above is the gap from the title down to the first row and below
        // the gap from the last row down to the panel's edge. Gaps of 40 and 40 give 0, gaps of 40
        // and 60 give 20.
        const Rect panel = need("imgBack")->screenBox();
        const float above = need("lblTitle")->screenBox().bottom() - need("imgRow0")->screenBox().top();
        const float below = need(lastRow)->screenBox().bottom() - panel.bottom();
        return std::pair(panel, below - above);
    };
    start();
    hud().showSetting();
    for (const auto* name : {"btnReview", "lblReview", "imgRow2"})
        EXPECT_FALSE(isShown(name)) << name;
    // The second Down has nowhere to go: the cursor neither wraps round to the first row nor lands
    // on the hidden one. With the third row shown, the same two presses reach btnReview.
    press(Key::Down, 2);
    EXPECT_EQ(hud().m_settingItem->name(), "btnEffect");
    const auto withoutReview = frame("imgRow1");
    press(kB);

    game().m_settings.storeUrl = "https://store.example/zorp";
    hud().showSetting();
    // Three rows are held against two: the panel must keep its box, and the rows must lie just as
    // far off the middle as before.
    EXPECT_EQ(withoutReview, frame("imgRow2")) << "the rows that are shown sit in the middle of the panel";
    press(Key::Down, 2);
    EXPECT_EQ(hud().m_settingItem->name(), "btnReview");
    press(kA);
    EXPECT_EQ(toastText(), textOf("move to store link"));
}

TEST_F(Menu, TheMapShowsTheHerosRoom) {
    start();
    press(kStart);
    tap("btnMenu1");
    // The point belongs to kRoom; with another room there, the marker would stand elsewhere.
    EXPECT_EQ(need("adin", hud().m_mapPopup)->position(), Vec2(184, 96));
    EXPECT_FALSE(need("unit", hud().m_mapPopup)->isVisible());
    press(kB);
    // A works without an arrow key because the cursor has come back to the map's entry.
    press(kA);
    EXPECT_TRUE(hud().m_mapPopup);
}

TEST_F(Menu, TheSwitchesSurviveARestart) {
    start();
    hud().showSetting();
    // The cursor starts on the music switch, and one Down leads to the sound switch; both are
    // turned off.
    press(kA);
    press(Key::Down);
    press(kA);
    reopen();
    // Read before the game starts again, so the values come from what was saved. The default of -1
    // tells a missing entry from a switch that is off.
    EXPECT_EQ(store().getFloat(key::kMusicVolume, -1), 0);
    EXPECT_EQ(store().getFloat(key::kSoundVolume, -1), 0);

    start();
    hud().showSetting();
    EXPECT_EQ(need<Button>("btnMusic")->picture().name, "unchecked.png");
    // The label works as the switch does. Turned on again, music returns to 0.4 and sound to 1,
    // and not both to the same volume.
    tap("lblMusic");
    tap("btnEffect");
    EXPECT_EQ(need<Button>("btnMusic")->picture().name, "checked.png");
    EXPECT_FLOAT_EQ(store().getFloat(key::kMusicVolume), 0.4f);
    EXPECT_FLOAT_EQ(store().getFloat(key::kSoundVolume), 1);
}

TEST_F(Menu, TheResetStartsOverButKeepsThePurse) {
    using Value = Store::Value;
    using namespace std::string_literals;
    // What a key holds before the reset and what it must hold after it.
    struct Change {
        std::string key;
        Value before, after;
    };
    // The rows above the gap go back to their beginnings, those below it must come through
    // unchanged. The border runs through the quests: 102 is cleared and 103 kept. The pots stand
    // for a whole range, from 0_0_0 to 9_4_4.
    const Change changes[] = {
        {"KEY_HERO_LEVEL_0", 9, 0},
        {"KEY_HERO_EXP_0", 20, 0},
        {"KEY_HERO_WEAPON_0", "bow"s, "sword"s},
        {"KEY_HERO_HELMET_0", "cap"s, ""s},
        {"KEY_HERO_SHOES_0", "boots"s, ""s},
        {"KEY_HERO_SHIELD_0", "lid"s, ""s},
        {"KEY_LAST_SAVE_POINT", "1_2_4"s, "0_4_2"s},
        {"KEY_NEXT_SPAWN_DIRECTION", 3, 1},
        {"KEY_LAST_SAVE_HEALTH", 5, 60},
        {"CurrentQuestID", 4, -1},
        {"KEY_QUEST_DONE_1", true, false},
        {"KEY_QUEST_DONE_102", true, false},
        {"KEY_ALCHY_COMBINING_ITEM_NAME", "sword"s, ""s},
        {"KEY_ALCHY_COMBINE_START_TIME", "100"s, ""s},
        {"KEY_POT_BROKEN_FORMAT_0_0_0", true, false},
        {"KEY_POT_BROKEN_FORMAT_9_4_4", true, false},
        {"KEY_POT_SOUL_COUNT", 8, 0},
        {"KEY_DAILY_QUEST_DONE_FORMAT_3", true, false},
        {"KEY_DAILY_QUEST_REWARD_RECEIVED_FORMAT_3", true, false},

        {"KEY_QUEST_DONE_103", true, true},
        {"coinCount", 77, 77},
        {"KEY_GEM_COUNT", 5, 5},
        {"hero_tier_0", "1"s, "1"s},
        {"KEY_WINGBALL_COUNT", 3, 3},
        {"KEY_PET_CRO_ON", true, true},
        {"KEY_INSURANCE_END_TIME", "9"s, "9"s},
    };
    start();
    hud().m_inventory->addItem("potionHP", InventorySlotType::Stack);
    press(kStart);
    tap("btnMenu11");
    // Written once the dialog is up, so nothing on the way there can alter the values.
    for (const Change& change : changes)
        store().set(change.key, change.before);

    tap("lblOptionA");
    // B comes right after the choice, and the reset must still run to its end.
    press(kB);
    wait(1);
    EXPECT_EQ(world().m_currentRoom, room::kStart);
    EXPECT_EQ(hud().m_inventory->getOccupiedSlotCount(), 0);
    for (const Change& change : changes)
        EXPECT_EQ(store().get(change.key), change.after) << change.key;
}

TEST_F(Menu, TheLoadDialogGivesTheMenuBack) {
    start();
    press(kStart);
    hud().onLoadClick();
    press(kA);
    wait(1.1);
    // A single B empties the stack only if the dialog is gone by now and the menu has the keys
    // again.
    press(kB);
    EXPECT_EQ(openScreens(), 0);
}

} // namespace
} // namespace zorp
