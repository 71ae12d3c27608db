/*
 * Covers the paged dialog box, characters who speak when the hero comes near, and the setters that
 * write comma separated records into the save. The first two are driven by touches, distance and
 * time; the setters are called directly and read back from the store.
 */
#include "ShopFixture.h"
#include "game/core/SaveKeys.h"
#include "game/town/dormant/AwesomeDialogBox.h"

namespace zorp {
namespace {

using testing::Contains;
using OlderDialogsTest = ShopFixture;

TEST_F(OlderDialogsTest, TouchesFinishAndTurnThePagesAndThenCloseTheBox) {
    startWith("");
    constexpr Vec2 kAnywhere{375, 1000};
    // A bar separates the pages. The text begins with Korean letters of several bytes each, so a
    // page that is still being typed has to be cut between letters and not inside one.
    hud().showDialog("가나 and a long first page|Second");
    wait(0.2);
    EXPECT_THAT(texts(hud().m_dialogBox), Contains("가"));
    tap(kAnywhere);
    wait(0.2);
    EXPECT_THAT(texts(hud().m_dialogBox),
                testing::ElementsAre("가나 and a long first page", textOf("continue")));
    tap(kAnywhere);
    // Lets the second page finish typing, so that a single touch closes the box instead of
    // completing the page.
    wait(1);
    EXPECT_THAT(texts(hud().m_dialogBox), Contains("Second"));

    tap(kAnywhere);
    wait(0.2);
    EXPECT_FALSE(hud().m_dialogBox);
}

TEST_F(OlderDialogsTest, ATalkerSpeaksOnceForEachMeeting) {
    startWith("");
    Sprite* sign = make<Sprite>("question.png");
    world().m_talkers.push_back({sign, languages().getLocalizedLabel("Hello")});
    const auto speaksFrom = [&](float distance) {
        sign->setPosition(world().m_player->position() + Vec2{distance, 0});
        // Empties the list of sounds heard so far, so that the second call reports only what
        // talkUpdate caused.
        sounds();
        world().talkUpdate(0);
        return !sounds().empty();
    };
    // A braced list is evaluated from left to right, so this is one walk: near, still near, away,
    // near again. Only the two arrivals speak.
    EXPECT_THAT((std::vector{speaksFrom(40), speaksFrom(5), speaksFrom(5), speaksFrom(40), speaksFrom(5)}),
                testing::ElementsAre(false, true, false, false, true));
    wait(1);
    EXPECT_EQ(hud().m_talkLabel->text(), "Hello");
    EXPECT_FLOAT_EQ(hud().m_talkLabel->scale(), 1);
    wait(2);
    EXPECT_GT(hud().m_talkLabel->y(), kDesignSize.height);
}

TEST_F(OlderDialogsTest, RecordsFillTheSaveUnlessTheyAreShort) {
    HudLayer::setEquipmentData("woolHat,mace,leaf,furBoots");
    // Three fields are one short, and the whole record must be ignored instead of overwriting part
    // of the equipment.
    HudLayer::setEquipmentData("a,b,c");
    EXPECT_THAT((std::vector{HelloWorld::getHelmet(), HelloWorld::getWeapon(), HelloWorld::getShield(),
                             HelloWorld::getShoes()}),
                testing::ElementsAre("woolHat", "mace", "leaf", "furBoots"));

    // Both 1 and true count as on. The second record is too short and changes nothing.
    HudLayer::setPetsInUseData("1,0,true");
    HudLayer::setPetsInUseData("0,1");
    EXPECT_TRUE(store().getBool(key::kPetBunnyOn) && store().getBool(key::kPetSlimeOn));
    EXPECT_FALSE(store().getBool(key::kPetCroOn));

    markQuestDone(0);
    HudLayer::setQuestDoneData("false,1");
    EXPECT_TRUE(!isQuestDone(0) && isQuestDone(1));

    for (const auto& [rank, minutes] : {std::pair(5, 26), {6, 60}, {17, 720}, {18, 1440}})
        EXPECT_EQ(HudLayer::getAlchyWeaponCombineMinutes(rank), minutes);
}

} // namespace
} // namespace zorp
