/*
 * Works out fees and waiting times from the numbers passed in, without reading the clock or the
 * saved game. The caller supplies the current time, which has to be on the same clock as the saved
 * one.
 */
#include "game/town/Prices.h"

#include "game/core/Numbers.h"

namespace zorp {
namespace {

/// A longer wait can only come of a wrong clock, and is let off.
constexpr int kLongestWait = 6'000'059;

struct SkipRate {
    int belowMinutes;
    float minutesPerGem;
};
// Must stay in ascending order of belowMinutes, because gemsToSkip searches it by halving.
constexpr SkipRate kSkipRates[] = {
    {60, 3},       {120, 4},      {180, 4.39f},  {240, 4.71f}, {360, 5},      {480, 5.1f},  {720, 5.33f},
    {1440, 5.54f}, {2880, 7.51f}, {4320, 8.52f}, {5760, 9.1f}, {7200, 9.56f}, {8640, 9.8f},
};
constexpr float kBestSkipRate = 10.1f;

// The first weapons take minutes to combine, the middle ones hours and the last ones days.
constexpr double kLastRankInMinutes = 5;
constexpr double kLastRankInHours = 17;
constexpr double kMinutesPerHour = 60;
constexpr double kMinutesPerDay = 24 * kMinutesPerHour;

// Rank 5 takes 26 minutes, rank 6 one hour, rank 17 twelve hours and rank 18 a full day.
double combinationMinutes(double resultRank) {
    if (resultRank <= kLastRankInMinutes)
        return 5 * resultRank + 1;
    if (resultRank <= kLastRankInHours)
        return kMinutesPerHour * (resultRank - kLastRankInMinutes);
    return kMinutesPerDay * (resultRank - kLastRankInHours);
}

} // namespace

std::string timeText(double time) {
    // Fixed notation keeps large times free of an exponent, with six decimals.
    return fmt::format("{:f}", time);
}

double freePotionWait(double lastTaken, double now) {
    return kSecondsPerHour - (now - lastTaken);
}

int combinationSeconds(int resultRank) {
    return truncated(combinationMinutes(resultRank) * kSecondsPerMinute);
}

int combinationSecondsLeft(int resultRank, double start, double now) {
    const int left = truncated(start + combinationSeconds(resultRank) - now);
    return left > kLongestWait ? 0 : left;
}

int gemsToSkip(int minutes) {
    // Finds the first row whose limit is above the minutes, so exactly 60 falls in the row of 120:
    // 60 / 4 + 2 = 17 gems. The floor of 1 matters only for negative minutes.
    const auto* rate = std::ranges::upper_bound(kSkipRates, minutes, {}, &SkipRate::belowMinutes);
    const float minutesPerGem = rate == std::end(kSkipRates) ? kBestSkipRate : rate->minutesPerGem;
    return std::max(1, truncated(static_cast<float>(minutes) / minutesPerGem) + 2);
}

int exchangeFee(int tier, int batches) {
    // Tier 2 in 3 batches costs (25 + 10) * 3 = 105.
    return truncated((std::pow(5, tier) + 10) * batches);
}

double extendedInsurance(double end, double now, int hours) {
    // Cover with 600 seconds left and one hour bought ends 4200 seconds from now. Cover that has
    // run out starts again from now.
    return std::max(end, now) + hours * kSecondsPerHour;
}

} // namespace zorp
