/*
 * Carries out whole visits to the game's screens by moving the cursor and pressing A or B.
 * `choose` is the core: `arrowsTo` finds the presses that lead to an entry, and `confirm` presses
 * A and waits until the HUD is idle again. The public functions string such choices together and
 * finish with `closeScreens`.
 */
#include "Screens.h"

#include "Belongings.h"
#include "game/hud/ScreenKinds.h"
#include "game/town/Prices.h"
#include "game/town/SlotGrid.h"

namespace zorp::bot {
namespace {

// The three-option dialog's entries after "cancel".
constexpr std::string_view kSell = "btn1";
constexpr std::string_view kUse = "btn2";

Node* screen() {
    return hud().frontScreen();
}

Node* cursor() {
    return kindOf(hud(), screen()).selectedEntry(hud());
}

std::vector<Direction> arrowsTo(const Node* goal) {
    // Both the queue and the record of entries already found. As it grows in order of distance,
    // the route returned is a shortest one.
    std::vector<std::pair<Node*, std::vector<Direction>>> reached{{cursor(), {}}};
    for (std::size_t next = 0; next < reached.size(); ++next) {
        // A copy on purpose: `emplace_back` below may move the vector's elements.
        const auto [entry, arrows] = reached[next];
        if (entry == goal)
            return arrows;
        for (const Direction arrow : kDirections) {
            Node* neighbour = game().findNeighbour(entry, arrow);
            const bool isNew =
                std::ranges::count(reached, neighbour, &decltype(reached)::value_type::first) == 0;
            if (neighbour && isNew && kindOf(hud(), screen()).follows(arrow))
                reached.emplace_back(neighbour, arrows).second.push_back(arrow);
        }
    }
    throw std::runtime_error(fmt::format("the pad cannot take the cursor to \"{}\"", goal->name()));
}

void confirm(Pad& pad) {
    pad.press(kA);
    pad.waitUntil("a choice to take effect", [] { return !hud().m_isBusy && !hud().m_isEvolving; });
}

void choose(Pad& pad, std::string_view entry) {
    for (const Direction arrow : arrowsTo(screen()->need(entry)))
        pad.press(arrow);
    confirm(pad);
}

void chooseSlot(Pad& pad, int slot) {
    using namespace slot_grid;
    // Were there five slots to a page, slot 12 seen from page 0 would take two turns right and
    // then "btnSlot2".
    for (int turns = slot / kSlotsPerPage - pageOf(screen()); turns != 0; turns += turns > 0 ? -1 : 1)
        choose(pad, turns > 0 ? "btnRight" : "btnLeft");
    choose(pad, fmt::format("btnSlot{}", slot % kSlotsPerPage));
}

} // namespace

void useFromBag(Pad& pad, int slot) {
    pad.press(kSelect);
    chooseSlot(pad, slot);
    choose(pad, kUse);
    closeScreens(pad);
}

void buyPotions(Pad& pad, std::string_view potion, int count) {
    pad.press(kStart);
    choose(pad, fmt::format("btnMenu{}", toInt(MainMenuEntry::Shop)));
    choose(pad, fmt::format("btnMenu{}", toInt(CashShopEntry::Potion)));
    for (int bought = 0; bought < count; ++bought)
        choose(pad, potion == kBigPotion ? "btn2" : "btn1");
    closeScreens(pad);
}

void tradeWithSmith(Pad& pad) {
    for (int sales = bag().getOccupiedSlotCount(); sales > 0; --sales) {
        // Asked anew after each sale, since the bag has changed; the count taken at the start
        // bounds the loop.
        const auto slot = slotToSell();
        if (!slot)
            break;
        chooseSlot(pad, *slot);
        choose(pad, kSell);
    }
    if (const auto good = goodToBuy()) {
        choose(pad, *good);
        confirm(pad);
    }
    closeScreens(pad);
}

void evolve(Pad& pad) {
    confirm(pad);
    closeScreens(pad);
}

void closeScreens(Pad& pad) {
    // The number of presses is fixed beforehand, so the stack may shrink while they are made.
    for (auto open = hud().m_popupStack.size(); open > 0; --open)
        pad.press(kB);
}

} // namespace zorp::bot
