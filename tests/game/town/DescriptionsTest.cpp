// The lines that describe what lies under a screen's cursor, after whatever was done there.

#include "ShopFixture.h"

namespace zorp {
namespace {

using DescriptionsTest = ShopFixture;

// Descriptions are found under the item's name followed by " desc". A line for the bag also
// carries the count, which a line for goods on sale does not.
std::string inSlot(std::string_view item, int count) {
    return fmt::format("[{}]x{}\n{}", textOf(item), count, textOf(fmt::format("{} desc", item)));
}

std::string onSale(std::string_view item) {
    return fmt::format("[{}]\n{}", textOf(item), textOf(fmt::format("{} desc", item)));
}

// Actions move things under a cursor that stays put: bags close up, worn pieces come back, stacks
// vanish. The line has to describe what is there now, or be empty if nothing is.
TEST_F(DescriptionsTest, FollowWhatIsUnderTheCursorAfterEveryAction) {
    struct Case {
        const char* action;
        const char* bag;
        const char* character; // Empty for the bag itself.
        std::function<void()> act;
        const char* line;
        // A function, so that the expected text is looked up after the game has started and the
        // action is done.
        std::function<std::string()> shown;
    };
    // Returns an action that opens the choices for the thing under the cursor and picks one. The
    // option is captured by value because the action runs long after this call.
    const auto pickInBag = [this](int option) {
        return [this, option] {
            press(kA);
            choose(option);
        };
    };
    const Case cases[] = {
        {"equip over the sword", "0,hatchet,1", "", pickInBag(2), "lblDescription",
         [] { return inSlot("sword", 1); }},
        {"equip over nothing", "0,woolHat,1", "", pickInBag(2), "lblDescription",
         [] { return std::string(); }},
        {"equip, and the bag closes up", "0,woolHat,1,1,wood,3", "", pickInBag(2), "lblDescription",
         [] { return inSlot("wood", 3); }},
        {"throw away", "1,wood,3,1,stone,2", "", pickInBag(1), "lblDescription",
         [] { return inSlot("stone", 2); }},
        {"throw away the last", "1,wood,3", "", pickInBag(1), "lblDescription", [] { return std::string(); }},
        {"sell", "0,woolHat,1,1,potionHP,3", "smith",
         [this] {
             // Three steps lead from the goods to the bag's first slot. Selling the hat there
             // moves the potions under the cursor.
             press(Key::Right, 3);
             press(kA);
             choose(1);
         },
         "lblDescription",
         [] {
             return fmt::format("[{}]x3\n{}", textOf("potionHP"), withNumber(textOf("potionHP desc"), 30));
         }},
        {"buy", "", "smith",
         [this] {
             // The purchase needs about a second to finish, and the cursor stays on the goods.
             press(kA, 2);
             wait(1.1);
         },
         "lblDescription", [] { return onSale("hatchet"); }},
        {"trade", "1,wood,14", "sam", pickInBag(1), "lblDescription", [] { return onSale("stone"); }},
        {"combine", "0,sword,1,0,sword,1", "alchy",
         [this] {
             press(kA, 2);
             press(Key::Right);
             press(kA, 2);
             press(kA);
             wait(1.1);
         },
         "lblIngredientName", [] { return textOf("sword"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.action);
        startWith(c.bag, 500);
        // An empty name means the bag screen; any other is a character to visit.
        if (*c.character)
            visit(c.character);
        else
            press(kSelect);
        c.act();
        EXPECT_EQ(labelText(c.line), c.shown());
    }
}

} // namespace
} // namespace zorp
