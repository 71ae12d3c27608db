#pragma once

#include "game/core/Types.h"

namespace zorp {
class Inventory;
}

/// The pages of slots that the bag, the smith and the alchemist's picker all show.
namespace zorp::slot_grid {

inline constexpr int kSlotsPerPage = 9;

// The slots are tagged from 0; the page buttons follow.
inline constexpr int kPreviousPageTag = 9;
inline constexpr int kNextPageTag = 10;

inline bool isPageButton(const Node* entry) {
    return entry->tag() == kPreviousPageTag || entry->tag() == kNextPageTag;
}

inline bool isSlot(const Node* entry) {
    return entry->tag() >= 0 && entry->tag() < kSlotsPerPage;
}

inline int pageOf(Node* screen) {
    return screen->need("lblPage")->tag();
}

/// What the description line says of a slot of the bag.
std::string describeSlot(const Inventory& bag, int index);
/// What it says with the cursor on that entry: nothing on a page button or an empty slot.
std::string describeEntry(const Inventory& bag, const Node* entry);

/// The place in the bag that a slot shows on the open page.
inline int bagIndexOf(const Node* slot) {
    return pageOf(slot->parent()) * kSlotsPerPage + slot->tag();
}

} // namespace zorp::slot_grid
