#include "ShopFixture.h"

namespace zorp {
namespace {

using WalkInCounterTest = ShopFixture;

/// A player who walks into a keeper to talk presses A as the counter opens; that A is not a choice made on
/// it. Each case says what the counter's A does, and the counter lets that happen only once it has settled.
TEST_F(WalkInCounterTest, TakesNoAOfTheWalkThatOpenedIt) {
    struct Case {
        std::string character;
        std::function<bool()> didA;
    };
    const Case cases[] = {
        {"doctor", [] { return hud().m_isEvolving; }},
        {"smith", [] { return hud().m_buyLayer != nullptr; }},
        {"sam", [] { return hud().m_abcDialog != nullptr; }},
        {"alchy", [] { return hud().m_itemSelectPopup != nullptr; }},
        {"hustle", [] { return hud().m_isEvolving; }},
        // Last: the video that it plays takes every key for a while.
        {"peter", [] { return hud().m_isBusy || game().m_videoPurpose == VideoPurpose::Insurance; }},
    };
    store().setInt(key::heroLevel(0), 10);
    constexpr int kHustlesQuest = 8;
    markQuestDone(kHustlesQuest);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.character);
        startWith("1,wood,9,1,stone,1,1,iron,1,1,gold,1", 1000, 100);
        game().m_videoPurpose = VideoPurpose::None;
        world().addNPC(world().m_player->position() + Vec2{24, 0}, c.character);
        down(Key::Right);
        ASSERT_TRUE(waitUntil([] { return hud().m_currentPopup != nullptr; }));
        up(Key::Right);
        for (int press = 0; press < 2; ++press) {
            this->press(kA);
            wait(0.1);
            EXPECT_FALSE(c.didA()) << "A number " << press + 1;
        }
        EXPECT_EQ(game().getCoin(), 1000);
        shot("walked into " + c.character);

        wait(0.4);
        press(kA);
        EXPECT_TRUE(waitUntil(c.didA, 0.6)) << "a settled counter takes A";
    }
}

} // namespace
} // namespace zorp
