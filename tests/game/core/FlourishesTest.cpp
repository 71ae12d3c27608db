/*
 * Checks the small helpers that format times, reckon angles and moves, show passing messages and
 * animate nodes. The two plain tests call static functions without launching a game. The others
 * run on an empty scene, where wait moves time on, so their figures depend on the waits adding up
 * in the order written.
 */
#include "game/core/EmptyStage.h"

namespace zorp {
namespace {

using FlourishesTest = EmptyStage;

/// The game's own tag for its passing message.
constexpr int kMessageTag = 9900;

// The second format always has hours below one day, and swaps its colons for spaces on odd
// seconds: 59 gives "00 00 59", 62 gives "00:01:02". From one day on both agree. 90000 is a day
// and an hour, "1D1H", while 176400 is two days and an hour and shows as "2D".
TEST(TimeLeft, ShowsTheUnitsThatMatter) {
    const struct {
        int seconds;
        std::string_view plain, blinking;
    } cases[] = {
        {59, "00:59", "00 00 59"},
        {62, "01:02", "00:01:02"},
        {3600, "01:00:00", "01:00:00"},
        {86399, "23:59:59", "23 59 59"},
        {86400, "1D", "1D"},
        {90000, "1D1H", "1D1H"},
        {176400, "2D", "2D"},
    };
    for (const auto& [seconds, plain, blinking] : cases) {
        EXPECT_EQ(GameManager::getTimeLeftInString(seconds), plain);
        EXPECT_EQ(GameManager::getTimeLeftInStringHMS(seconds), blinking);
    }
}

TEST(Bearings, RunFromTheSecondPointForAnglesAndFromTheFirstForMoves) {
    // The expected value is not quite 90: it fits a pi of 3.14, as 90 * 3.14159 / 3.14 is about
    // 90.046.
    EXPECT_NEAR(GameManager::getAngle({0, 1}, {0, 0}), 90.046, 0.001);
    // From (1,1) to (4,5) is (3,4), of length 5. Ten units that way are (6,8), which ends at
    // (7,9).
    EXPECT_NEAR((GameManager::getMovedPoint({1, 1}, {4, 5}, 10) - Vec2(7, 9)).length(), 0, 0.001);
}

TEST_F(FlourishesTest, AMessageReplacesTheLastFitsTheWindowAndGoes) {
    game().showDisposableMessage("first", &scene());
    game().showDisposableMessage(
        "a second message, which is a good deal longer than any one line of the window", &scene());
    ASSERT_EQ(texts().size(), 1u);
    EXPECT_LE(scene().childByTag(kMessageTag)->boundingBox().width, kDesignSize.width);
    wait(4.4);
    EXPECT_EQ(texts().size(), 1u);
    // 4.6 seconds in all have now passed since the message was shown.
    wait(0.2);
    EXPECT_TRUE(texts().empty());
}

TEST_F(FlourishesTest, AShakeEndsWhereItBegan) {
    Node* node = scene().add<Node>();
    for (const int count : {0, 3}) {
        GameManager::shakeIt(node, 20, count, 0.1f);
        wait(0.1);
        EXPECT_NEAR(node->x(), -10, 0.01);
        // The node first swings to minus half of 20. Returning takes 0.1 seconds, plus 0.2 for
        // each count, so a count of 3 needs 0.7.
        wait(0.1 + 0.2 * count);
        EXPECT_NEAR(node->x(), 0, 0.01);
    }
    GameManager::shakeIt(node);
    wait(2 * kFrame);
    EXPECT_GT(node->y(), 0);
    wait(0.1);
    EXPECT_NEAR(node->position().length(), 0, 0.01);
}

TEST_F(FlourishesTest, SquashingAndAligningGoByTheNodesSizesAndScales) {
    Node* wide = scene().add<Node>();
    wide->setContentSize({100, 40});
    wide->setScale(2);
    Node* narrow = scene().add<Node>();
    narrow->setContentSize({40, 40});
    // The widths are 100 * 2 and 40, with a gap of 10, so 250 in all. Centred on 300 the row
    // starts at 175, which puts the middles at 275 and 405; the last argument moves both by 5.
    GameManager::alignToCenter(wide, narrow, 10, 300, 5);
    EXPECT_EQ(wide->x(), 280);
    EXPECT_EQ(narrow->x(), 410);

    GameManager::makeItSiluk(wide);
    wait(0.9);
    // The squash is two percent of the node's own scale: 2 * 1.02 = 2.04 across and 2 * 0.98 =
    // 1.96 upwards.
    EXPECT_NEAR(wide->scaleX(), 2.04, 0.001);
    EXPECT_NEAR(wide->scaleY(), 1.96, 0.001);
}

TEST_F(FlourishesTest, ANewAnimationReplacesTheOld) {
    auto* sprite = scene().add<Sprite>();
    GameManager::runAnimation(sprite, "coin", true);
    GameManager::runAnimation(sprite, "gem", false);
    wait(3);
    EXPECT_EQ(sprite->picture().name, "gem3.png");
    EXPECT_FALSE(sprite->hasActions());
}

} // namespace
} // namespace zorp
