/*
 * Checks the bag by loading it from a saved text, changing it and comparing the text it saves
 * again. A save is a flat list of three fields per slot: type, name and count, with 1 for a stack
 * and 0 for a single item. The expected texts therefore show the order of the slots as well as
 * their contents.
 */
#include "game/core/Inventory.h"

#include "support/GameTest.h"

namespace zorp {
namespace {

constexpr auto kStack = InventorySlotType::Stack;
constexpr auto kSingle = InventorySlotType::Single;

class InventoryTest : public GameTest {
protected:
    // The key is the bag's name followed by "_inventory_data", so it must match the "main" given
    // to the constructor.
    static Inventory loaded(std::string_view text) {
        store().setString("main_inventory_data", text);
        Inventory bag("main");
        bag.loadData();
        return bag;
    }
    static std::string saved(const Inventory& bag) {
        bag.saveData();
        // The default "absent" tells a save that was never written from the empty text of an empty
        // bag.
        return store().getString("main_inventory_data", "absent");
    }
};

// A stack holds 50. Adding 5 to 48 tops it up with 2 and puts 3 in a new slot at the end. Removing
// goes from the front: 60 out of 50 and 20 empties the first slot, which closes up, and leaves 10.
// Removing more than there is takes what there is, and an index outside the bag does nothing.
TEST_F(InventoryTest, ChangesKeepStacksFullAndSlotsWithoutGaps) {
    const struct {
        std::string_view before;
        void (*change)(Inventory&);
        std::string_view after;
    } cases[] = {
        {"1,stone,48,1,stone,50", [](Inventory& bag) { bag.addItem("stone", kStack, 5); },
         "1,stone,50,1,stone,50,1,stone,3"},
        {"0,sword,1", [](Inventory& bag) { bag.addItem("sword", kSingle, 2); },
         "0,sword,1,0,sword,1,0,sword,1"},
        {"1,stone,50,1,wood,1,1,stone,20", [](Inventory& bag) { bag.removeItem("stone", 60); },
         "1,wood,1,1,stone,10"},
        {"1,stone,5,1,wood,1", [](Inventory& bag) { bag.removeItem("stone", 60); }, "1,wood,1"},
        {"1,stone,5,1,wood,2", [](Inventory& bag) { bag.removeItem(1); }, "1,stone,5,1,wood,1"},
        {"1,stone,5,1,wood,2", [](Inventory& bag) { bag.removeItem(0, 9); }, "1,wood,2"},
        {"1,stone,5", [](Inventory& bag) { bag.removeItem(-1), bag.removeItem(99); }, "1,stone,5"},
        {"1,stone,5", [](Inventory& bag) { bag.reset(); }, ""},
    };
    for (const auto& [before, change, after] : cases) {
        Inventory bag = loaded(before);
        change(bag);
        EXPECT_EQ(saved(bag), after) << before;
    }
}

TEST_F(InventoryTest, RoomIsWhatFreeSlotsAndOpenStacksHold) {
    Inventory bag = loaded("1,stone,48");
    // One slot of stone and 34 of swords leave one of the 36 slots free. Stone thus has room for 2
    // + 50 = 52, and wood, without an open stack, for 50.
    bag.addItem("sword", kSingle, 34);
    EXPECT_TRUE(bag.isSlotAvailableForThisItem("sword", kSingle, 1));
    EXPECT_FALSE(bag.isSlotAvailableForThisItem("sword", kSingle, 2));
    EXPECT_TRUE(bag.isSlotAvailableForThisItem("stone", kStack, 52));
    EXPECT_FALSE(bag.isSlotAvailableForThisItem("stone", kStack, 53));
    EXPECT_FALSE(bag.isSlotAvailableForThisItem("wood", kStack, 51));

    // What does not fit is dropped: the two stone stacks end full, at 100.
    bag.addItem("stone", kStack, 5000);
    EXPECT_EQ(bag.getOccupiedSlotCount(), 36);
    EXPECT_EQ(bag.getTotalItemCount("stone"), 100);
}

TEST_F(InventoryTest, ADamagedSaveKeepsEveryWholeItem) {
    EXPECT_EQ(saved(loaded("")), "");
    EXPECT_EQ(saved(loaded("1,stone,3,0,sword")), "1,stone,3");
    // A count of zero, below zero or not a number drops its own item only; the fields stay in
    // step, so the wood after them is still read.
    EXPECT_EQ(saved(loaded("1,stone,0,1,iron,-4,1,gold,lots,1,wood,2")), "1,wood,2");
    EXPECT_EQ(saved(loaded(R"(1,"st,one",3,1,""iron,4,1,wood,2)")), "1,wood,2");

    std::string overlong;
    for (int slot = 0; slot < 80; ++slot)
        overlong += "0,sword,1,";
    EXPECT_EQ(loaded(overlong).getTotalItemCount("sword"), 36);
}

} // namespace
} // namespace zorp
