#pragma once

#include "game/core/Numbers.h"

#include <array>
#include <string>
#include <string_view>

// What the village charges, and how long it makes the hero wait. Times are seconds on the server's clock.

namespace zorp {

/// A time as the saved game holds it.
std::string timeText(double time);

// The smith

/// The smith buys back at a tenth of the price, and the alchemist charges a tenth of the result's.
inline constexpr int kPriceToFee = 10;

constexpr int sellingPrice(int price) {
    return price / kPriceToFee;
}

// The shop hub

struct CoinOffer {
    int gems;
    int coins;
};
inline constexpr std::array<CoinOffer, 4> kCoinOffers{{{10, 187}, {100, 2057}, {500, 11220}, {1000, 24310}}};

inline constexpr std::string_view kPotion = "potionHP";
inline constexpr std::string_view kBigPotion = "potionHPBig";

/// Negative once the free potion is ready.
double freePotionWait(double lastTaken, double now);

// The alchemist. A rank is a weapon's "index".

constexpr int combinationFee(int resultPrice) {
    return resultPrice / kPriceToFee;
}
int combinationSeconds(int resultRank);
/// 0 or less when the weapon is ready.
int combinationSecondsLeft(int resultRank, double start, double now);
int gemsToSkip(int minutes);

// The exchange

/// Each material is made of the one before it, whose place here is the tier of the exchange.
inline constexpr std::array<std::string_view, 7> kMaterials{"wood", "stone",   "iron",   "copper",
                                                            "gold", "crystal", "diamond"};
int exchangeFee(int tier, int batches);

// Insurance

/// The new end of the cover. Time still left is kept.
double extendedInsurance(double end, double now, int hours);

} // namespace zorp
