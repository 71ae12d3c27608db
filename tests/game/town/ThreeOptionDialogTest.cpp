/*
 * Checks the three-way dialog as a review prompt, whose answer is stored, and as an offer of
 * healing for gems or a video. Both rely on the dialog ignoring keys until it has been open for a
 * moment.
 */
#include "ShopFixture.h"

namespace zorp {
namespace {

using ThreeOptionDialogTest = ShopFixture;

TEST_F(ThreeOptionDialogTest, RemembersTheAnswerToTheReviewPrompt) {
    startWith("");
    game().m_settings.storeUrl = "https://store.example/zorp";
    hud().showAskReview();
    press(kA);
    EXPECT_TRUE(links().empty()) << "a press as the prompt opens was meant for the game";
    press(kB);
    EXPECT_TRUE(hud().m_abcDialog);
    wait(0.5);
    press(kB);
    // Each row gives the option, the stored state and the pages opened in that turn. Option 0
    // alone opens a page, and the count is 0 again in the next turn.
    for (const auto& [option, state, pages] : {std::tuple(1, 3, 0U), {0, -1, 1U}, {1, 3, 0U}, {2, -1, 0U}}) {
        hud().showAskReview();
        wait(0.5);
        choose(option);
        EXPECT_EQ(store().getInt(key::kReviewState), state);
        EXPECT_EQ(links().size(), pages);
        EXPECT_TRUE(isHeroFree());
    }
}

TEST_F(ThreeOptionDialogTest, HealsForFiveGemsOrAVideo) {
    startWith("", 0, 9);
    const auto offerHealing = [] {
        world().m_player->m_hp = 1;
        hud().showABCDialog("Heal?", "Video", "Gems", "No", ABCDialogKind::HealOffer);
    };
    const auto isHealed = [] { return world().m_player->m_hp == world().m_player->m_maxHp; };
    offerHealing();
    choose(1);
    EXPECT_TRUE(isHealed());
    // 9 - 5 = 4 gems remain, one too few for the second offer, which must therefore refuse them.
    EXPECT_EQ(game().getGem(), 4);

    offerHealing();
    press(Key::Down);
    expectRefusal(kA, "not enough gem");
    press(Key::Up);
    choose(0);
    // Choosing the video does not heal at once; the health comes back only later.
    EXPECT_FALSE(isHealed());
    EXPECT_TRUE(waitUntil(isHealed));
}

} // namespace
} // namespace zorp
