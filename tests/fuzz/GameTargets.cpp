/*
 * Checks the sheet parser and the inventory against rules that must hold whatever text they are
 * given, with require() throwing when one is broken. A sheet is parsed into a table and walked
 * cell by cell. A bag is parsed, checked for gaps, traded with and then saved and loaded, so the
 * save follows the trade.
 */
#include "fuzz/EngineTarget.h"
#include "game/core/Inventory.h"
#include "game/core/Numbers.h"
#include "game/core/Sheet.h"

namespace fuzz {
using namespace zorp;
namespace {

class SheetTarget : public EngineTarget {
    Inputs seeds() const override {
        constexpr std::size_t kLongestSeed = 2000;
        Inputs sheets = bakedFiles(".csv");
        // Cuts at the last line break at or before index 2000: with breaks at 900, 1950 and 2100,
        // 1950 characters stay. A sheet needs a break in that range, because resize() throws when
        // given npos.
        for (std::string& sheet : sheets)
            sheet.resize(sheet.rfind('\n', kLongestSeed));
        return sheets;
    }

    void read(std::string_view input) override {
        SheetTable table;
        const std::size_t overlong = parseSheet(table, input);
        for (const auto& [key, row] : table) {
            for (const auto& [column, cell] : row) {
                require(cell.find_first_of("\r\n") == cell.npos, "a cell ends with its line");
                require(std::isfinite(toDouble(cell) + toInt(cell)), "any cell reads as a number");
            }
        }
        // Comes after the checks, so a sheet that is turned down must keep the rules too.
        if (overlong > 0)
            throw std::runtime_error("a record is longer than the header");
    }
};

class InventoryTarget : public EngineTarget {
    Inputs seeds() const override {
        std::string fullBag = "0,weapon0,1";
        for (int slot = 1; slot < Inventory::kUsableSlots; ++slot)
            fullBag += ",1,potion,50";
        return {"", "0,weapon3,1,1,potion,12,1,potion,0,0,helmet1,1", fullBag};
    }

    void read(std::string_view input) override {
        Inventory bag("bag");
        bag.parse(input);
        for (int index = 0; index < Inventory::kUsableSlots; ++index)
            require((bag.getItemCount(index) > 0) == (index < bag.getOccupiedSlotCount()),
                    "the occupied slots come first");
        trade(bag, bag.getItemName(0));
        requireSurvivesSaving(bag);
    }

    static void trade(Inventory& bag, const std::string& item) {
        // One more than a stack holds, so the added items cannot all fit in a single stack.
        constexpr int kCount = Inventory::kStackSize + 1;
        const int before = bag.getTotalItemCount(item);
        if (bag.isSlotAvailableForThisItem(item, InventorySlotType::Stack, kCount)) {
            bag.addItem(item, InventorySlotType::Stack, kCount);
            require(bag.getTotalItemCount(item) == clampedSum(before, kCount), "what fits is added");
            bag.removeItem(item, kCount);
            require(bag.getTotalItemCount(item) == before, "what is removed is gone");
        }
    }

    static void requireSurvivesSaving(const Inventory& bag) {
        // Both bags carry the same name, and the save must come first for the second bag to find
        // it.
        bag.saveData();
        Inventory loaded("bag");
        loaded.loadData();
        for (int index = 0; index < Inventory::kUsableSlots; ++index)
            require(loaded.getItemName(index) == bag.getItemName(index) &&
                        loaded.getItemCount(index) == bag.getItemCount(index),
                    "a bag loads as it was saved");
    }
};

} // namespace

std::unique_ptr<Target> sheetTarget() {
    return std::make_unique<SheetTarget>();
}

std::unique_ptr<Target> inventoryTarget() {
    return std::make_unique<InventoryTarget>();
}

} // namespace fuzz
