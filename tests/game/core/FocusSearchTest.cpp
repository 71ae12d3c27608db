/*
 * Checks which entry the cursor moves to from a given one. The tests place named nodes on an empty
 * scene, and next() turns the neighbour found into its name, or "nothing" for null, so that a
 * table can list the moves.
 */
#include "game/core/EmptyStage.h"

namespace zorp {
namespace {

class FocusSearchTest : public EmptyStage {
protected:
    // The scene owns the entry, so the returned pointer holds until the entry is removed. Entries
    // are 60 wide and stand at least 100 apart, so they never overlap.
    template <class T = Button>
    static T* place(std::string_view name, Vec2 position) {
        auto* entry = scene().add<T>();
        entry->setName(name);
        entry->setContentSize({60, 60});
        entry->setPosition(position);
        return entry;
    }
    static std::string next(std::string_view from, Direction direction) {
        const Node* found = game().findNeighbour(need(from), direction);
        return found ? found->name() : "nothing";
    }
};

// An entry straight ahead wins even over a nearer row: b going down reaches f at 700, passing the
// row at 800. With none straight ahead, d going down takes f, the nearest row.
TEST_F(FocusSearchTest, TheCursorGoesStraightOrElseToTheNearestRowLeftFirst) {
    //  a b c
    //  d . e
    //  . f .
    place("a", {200, 900}), place("b", {300, 900}), place("c", {400, 900});
    place("d", {200, 800}), place("e", {400, 800});
    place("f", {300, 700});
    const struct {
        std::string_view from;
        Direction direction;
        std::string_view to;
    } cases[] = {
        {"a", Direction::Right, "b"},    {"c", Direction::Right, "nothing"},
        {"b", Direction::Up, "nothing"}, {"a", Direction::Left, "nothing"},
        {"b", Direction::Down, "f"},     {"d", Direction::Right, "e"},
        {"d", Direction::Down, "f"},     {"f", Direction::Left, "d"},
        {"f", Direction::Right, "e"},    {"f", Direction::Down, "nothing"},
    };
    for (const auto& [from, direction, to] : cases)
        EXPECT_EQ(next(from, direction), to) << from << " going " << toInt(direction);

    // Without b nothing stands straight above f. d and e share the nearest row and are both 100 to
    // the side, so the left one wins.
    need("b")->removeFromParent();
    EXPECT_EQ(next("f", Direction::Up), "d");
}

TEST_F(FocusSearchTest, OnlyShownButtonsAndTouchableTextsWithLowTagsAreEntries) {
    place("start", {50, 900});
    place("tagged", {150, 900})->setTag(101);
    place("hidden", {250, 900})->setVisible(false);
    place<ImageView>("image", {350, 900})->setTouchEnabled(true);
    place<Text>("caption", {450, 900});
    place<Text>("choice", {550, 900})->setTouchEnabled(true);
    // Four nodes stand nearer than "choice" and all are passed over: one for its tag of 101, one
    // hidden, one an image although touchable, and one a text that cannot be touched.
    EXPECT_EQ(next("start", Direction::Right), "choice");

    // 100 is the highest tag that still counts, so the nearest button is now found.
    need("tagged")->setTag(100);
    EXPECT_EQ(next("start", Direction::Right), "tagged");
    // A button that was never put in the scene has no neighbour.
    EXPECT_EQ(game().findRight(make<Button>()), nullptr);
}

} // namespace
} // namespace zorp
