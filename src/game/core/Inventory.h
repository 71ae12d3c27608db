#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>

namespace zorp {

enum class InventorySlotType { Unset = -1, Single = 0, Stack = 1 };

struct InventorySlot {
    InventorySlotType type = InventorySlotType::Unset;
    std::string name;
    int count = 0;
};

/// A bag whose occupied slots always come first. A copy is a cheap way to try a change before making it.
class Inventory {
public:
    static constexpr int kSlotCapacity = 54;
    static constexpr int kUsableSlots = 36;
    static constexpr int kStackSize = 50;

    explicit Inventory(std::string name) : m_name(std::move(name)) {}

    int getMaxSlotCount() const { return m_maxSlots; }
    int getOccupiedSlotCount() const;
    /// 0 and the empty name for an empty slot or an index that is no slot.
    int getItemCount(int index) const;
    std::string getItemName(int index) const;
    int getTotalItemCount(std::string_view name) const;

    bool isSlotAvailableForThisItem(std::string_view name, InventorySlotType type, int count) const;
    /// Test for room first: what does not fit is dropped.
    void addItem(const std::string& name, InventorySlotType type, int count = 1);
    /// Removes no more than there is.
    void removeItem(int index, int count = 1);
    void removeItem(const std::string& name, int count = 1);
    void arrange();

    void saveData() const;
    void loadData();
    /// Fills the slots from a saved text: type, name and count for each, all joined by commas.
    void parse(std::string_view text);
    void getData();
    void reset();
    std::string getInventorySaveKey() const;
    void printItems() const;

private:
    std::span<InventorySlot> occupied();
    std::span<const InventorySlot> occupied() const;
    bool isUsable(int index) const { return index >= 0 && index < m_maxSlots; }

    std::array<InventorySlot, kSlotCapacity> m_slots;
    int m_maxSlots = kUsableSlots;
    std::string m_name;
};

} // namespace zorp
