/*
 * Draws short texts with letter() and judges them by size, by pixels and by summed alpha, so it
 * needs no reference pictures.
 */
#include "bake/art/Lettering.h"

#include <gmock/gmock.h>

#include <string_view>

namespace bake {
namespace {

constexpr Colour kInk{20, 40, 60, 255};

int inkOf(const Image& image) {
    int total = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            total += image.at(x, y).a;
    return total;
}

TEST(Lettering, AWordIsItsLettersSideBySideOnOneLine) {
    const Image one = letter("I", 40, kInk);
    const Image two = letter("II", 40, kInk);
    ASSERT_FALSE(one.empty());
    EXPECT_EQ(two.height(), one.height());
    EXPECT_GT(two.width(), one.width() * 3 / 2);
    // Equal sums mean that the second letter neither overlaps the first nor is cut off.
    EXPECT_EQ(inkOf(two), 2 * inkOf(one));
    EXPECT_EQ(two.cropped(0, 0, one.width(), one.height()), one);

    const Image blank = letter(" ", 40, kInk);
    EXPECT_GT(blank.width(), 0);
    EXPECT_EQ(inkOf(blank), 0);
    EXPECT_TRUE(letter("", 40, kInk).empty());
}

TEST(Lettering, ATranslucentColourLetsThroughItsShareOfTheInk) {
    const Image solid = letter("가A", 30, kInk);
    const Image faint = letter("가A", 30, kInk.faded(0.5));
    ASSERT_EQ(faint.width(), solid.width());
    // An alpha of 255 halves to 127.5, so the tolerance of 1 accepts rounding either way.
    for (int y = 0; y < solid.height(); ++y)
        for (int x = 0; x < solid.width(); ++x)
            EXPECT_NEAR(faint.at(x, y).a, solid.at(x, y).a / 2.0, 1);
}

TEST(Lettering, TheGameCanLetterBothLanguagesAndNotEverything) {
    for (const char32_t character : std::u32string_view(U"Aa?,눈한"))
        EXPECT_TRUE(canLetter(character));
    // Without a character that must be refused, a canLetter that said yes to everything would
    // pass.
    EXPECT_FALSE(canLetter(U'\U0001F600'));
}

} // namespace
} // namespace bake
