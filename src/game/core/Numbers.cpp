/*
 * Reads numbers from texts, clamps results to an int and draws from the one random generator.
 */
#include "game/core/Numbers.h"

#include <charconv>
#include <cstdlib>
#include <limits>

namespace zorp {
namespace {

template <class Number>
Number leadingNumber(std::string_view text) {
    // from_chars() accepts neither a leading space nor a plus. For a blank text the position is
    // npos, hence the min().
    text.remove_prefix(std::min(text.find_first_not_of(" +"), text.size()));
    // Stays 0 when nothing parses or the number does not fit its type.
    Number value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

} // namespace

void seedRandom(long seed) {
    srand48(seed);
}

int randomBelow(int count) {
    return count > 0 ? static_cast<int>(lrand48() % count) : 0;
}

int randomBetween(int low, int high) {
    return low + randomBelow(high - low + 1);
}

Vec2 headingOf(float degrees) {
    return {std::cos(toRadians(degrees)), std::sin(toRadians(degrees))};
}

int truncated(double value) {
    using Limits = std::numeric_limits<int>;
    return std::isnan(value) ? 0 : static_cast<int>(std::clamp<double>(value, Limits::min(), Limits::max()));
}

int clampedSum(int a, int b) {
    return truncated(static_cast<double>(a) + b);
}

int toInt(std::string_view text) {
    // Reading a long long first lets 3000000000 clamp to 2147483647 instead of failing to 0.
    return truncated(static_cast<double>(leadingNumber<long long>(text)));
}

double toDouble(std::string_view text) {
    const auto value = leadingNumber<double>(text);
    return std::isfinite(value) ? value : 0;
}

} // namespace zorp
