/*
 * Keeps a bag of item slots in which the occupied ones stand first, so that the first empty slot
 * marks the end for counting, searching and saving. Adding tops up stacks of the same name before
 * it takes free slots. Removing can empty a slot in the middle, so it ends in arrange(), which
 * closes the gaps. Saving writes the occupied slots as one text under the bag's own key, and
 * loading parses that text back.
 */
#include "game/core/Inventory.h"

#include "game/core/GameManager.h"
#include "game/core/SaveKeys.h"

namespace zorp {
namespace {

bool isEmpty(const InventorySlot& slot) {
    return slot.count <= 0;
}

/// Only a damaged save has other names. Written back, they would shift the fields of every later slot.
bool isSavable(std::string_view name) {
    return name.find_first_of(",\"") == name.npos;
}

} // namespace

std::span<InventorySlot> Inventory::occupied() {
    return std::span(m_slots).first(getOccupiedSlotCount());
}

std::span<const InventorySlot> Inventory::occupied() const {
    return std::span(m_slots).first(getOccupiedSlotCount());
}

int Inventory::getOccupiedSlotCount() const {
    return static_cast<int>(std::find_if(m_slots.begin(), m_slots.begin() + m_maxSlots, isEmpty) -
                            m_slots.begin());
}

int Inventory::getItemCount(int index) const {
    return isUsable(index) ? m_slots[index].count : 0;
}

std::string Inventory::getItemName(int index) const {
    return getItemCount(index) > 0 ? m_slots[index].name : "";
}

int Inventory::getTotalItemCount(std::string_view name) const {
    // Loaded counts can be any positive int, so the sum is clamped rather than left to overflow.
    int total = 0;
    for (const InventorySlot& slot : occupied())
        if (slot.name == name)
            total = clampedSum(total, slot.count);
    return total;
}

bool Inventory::isSlotAvailableForThisItem(std::string_view name, InventorySlotType type, int count) const {
    const int freeSlots = m_maxSlots - getOccupiedSlotCount();
    if (type != InventorySlotType::Stack)
        return count <= freeSlots;

    // Counts the room as addItem() fills it: 2 free slots and a stack of 30 give 2 * 50 + 20 =
    // 120. A loaded stack above 50 offers none instead of a negative amount.
    int room = freeSlots * kStackSize;
    for (const InventorySlot& slot : occupied())
        if (slot.name == name)
            room += std::max(kStackSize - slot.count, 0);
    return count <= room;
}

void Inventory::addItem(const std::string& name, InventorySlotType type, int count) {
    const bool stacks = type == InventorySlotType::Stack;
    const auto fill = [&](InventorySlot& slot) {
        // With 30 in a stack and 70 to add, 20 go here and the other 50 to the next free slot. A
        // negative count adds nothing.
        const int added = std::clamp((stacks ? kStackSize : 1) - slot.count, 0, std::max(count, 0));
        slot.count += added;
        count -= added;
    };

    for (InventorySlot& slot : occupied())
        if (stacks && slot.name == name)
            fill(slot);
    for (int index = getOccupiedSlotCount(); count > 0 && isUsable(index); ++index)
        fill(m_slots[index] = {type, name, 0});
}

void Inventory::removeItem(int index, int count) {
    if (isUsable(index))
        m_slots[index].count -= std::clamp(count, 0, m_slots[index].count);
    arrange();
}

void Inventory::removeItem(const std::string& name, int count) {
    // The span is measured once, before anything is removed, so slots emptied on the way do not
    // end the loop early. Taking 60 from stacks of 50 and 20 empties the first and leaves 10 in
    // the second.
    for (InventorySlot& slot : occupied()) {
        if (slot.name == name) {
            const int removed = std::clamp(count, 0, slot.count);
            slot.count -= removed;
            count -= removed;
        }
    }
    arrange();
}

void Inventory::arrange() {
    const auto end = m_slots.begin() + m_maxSlots;
    // remove_if() can leave moved-from slots behind the kept ones with their counts still set.
    // Unless blanked, they would count as items a second time.
    std::fill(std::remove_if(m_slots.begin(), end, isEmpty), end, InventorySlot{});
}

void Inventory::saveData() const {
    std::string text;
    for (const InventorySlot& slot : occupied())
        text += fmt::format("{}{},{},{}", text.empty() ? "" : ",", toInt(slot.type), slot.name, slot.count);
    log::info("save data: {}", text);
    store().setString(getInventorySaveKey(), text);
}

void Inventory::loadData() {
    parse(store().getString(getInventorySaveKey()));
    printItems();
}

void Inventory::parse(std::string_view text) {
    const auto fields = GameManager::split(text, ",");
    // An incomplete triple at the end is ignored: 7 fields make 2 slots. A count that is no number
    // reads as 0 and blanks its slot.
    for (std::size_t index = 0; index < std::min(fields.size() / 3, m_slots.size()); ++index) {
        const auto triple = std::span(fields).subspan(3 * index);
        const int count = toInt(triple[2]);
        const auto type = static_cast<InventorySlotType>(toInt(triple[0]));
        m_slots[index] =
            count > 0 && isSavable(triple[1]) ? InventorySlot{type, triple[1], count} : InventorySlot{};
    }
    // A gap would hide the items behind it, and the next save would drop them.
    arrange();
}

void Inventory::getData() {
    saveData();
    loadData();
}

void Inventory::reset() {
    std::fill_n(m_slots.begin(), m_maxSlots, InventorySlot{});
    saveData();
}

std::string Inventory::getInventorySaveKey() const {
    return key::inventory(m_name);
}

void Inventory::printItems() const {
    log::info("slot length: {}", m_maxSlots);
    for (int index = 0; const InventorySlot& slot : occupied())
        log::info("{}.Type:{}, Name: {}, Count: {}", index++, toInt(slot.type), slot.name, slot.count);
}

} // namespace zorp
