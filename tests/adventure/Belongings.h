#pragma once

#include "Senses.h"
#include "game/town/QuestRow.h"

// What the bot thinks of the things it has and could have.

namespace zorp::bot {

std::optional<int> slotOf(std::string_view item);
/// A slot with something better than what the hero wears.
std::optional<int> slotToEquip();
/// A slot that neither a quest nor an evolution still to come has a use for.
std::optional<int> slotToSell();
/// An improvement that the smith has and the purse allows.
std::optional<std::string> goodToBuy();

int priceOf(std::string_view item);
/// What the clinic asks for leaving that tier, coins last.
std::vector<Amount> evolutionCost(int tier);

} // namespace zorp::bot
