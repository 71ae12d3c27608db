/*
 * Tests text from bytes to pixels: decoding, glyph shapes, line breaking, labels on a canvas, and
 * the cache that packs glyphs into pages. Layout tests take their widths from measured text, so
 * that they hold for whatever the font's letters measure. Drawing tests capture a screen and
 * compare pixels, while cache tests read page counts and the generation, which rises when a page
 * is filled again.
 */
#include "SceneFixture.h"
#include "desktop/InstalledFonts.h"
#include "engine/sdl/Offscreen.h"
#include "engine/text/TextLayout.h"
#include "engine/text/Utf8.h"
#include "support/TempFolder.h"

#include <ranges>

namespace engine {
namespace {

using testing::ElementsAre;

class TextTest : public SceneFixture {
protected:
    TextTest() { desktop::useInstalledFonts(); }

    // Measures in the default style, so it suits only layouts and labels of that same size.
    static float widthOf(std::string_view text) { return layOut(text, {}).size.width; }

    /// Without their blanks.
    static std::vector<std::u32string> linesOf(const TextLayout& layout) {
        // Letters on one line share a baseline, and y grows upwards, so the descending order puts
        // the top line first.
        std::map<float, std::u32string, std::greater<>> byBaseline;
        for (const PlacedLetter& placed : layout.letters)
            byBaseline[placed.pen.y] += placed.letter.code;
        const auto lines = std::views::values(byBaseline);
        return {lines.begin(), lines.end()};
    }
};

TEST(Utf8, MalformedBytesAreLeftOut) {
    // Only the broken sequence is lost, not what follows it. In the fourth case the first byte
    // calls for two more, but `!` comes in place of the last and is kept.
    const std::pair<std::string_view, std::u32string_view> cases[] = {
        {"aé눈😀", U"aé눈😀"},
        {"눈\xEA\xBD", U"눈"},              // cut short
        {"\x88\x88ok", U"ok"},              // begun in the middle
        {"\xEB\x88!", U"!"},                // interrupted
        {"\xC0\xAF\xE0\x80\xAF", U""},      // overlong
        {"\xED\xA0\x80", U""},              // a surrogate
        {"\xF4\x90\x80\x80\xFF\xFE", U""}}; // beyond Unicode
    for (const auto& [bytes, codes] : cases) {
        EXPECT_EQ(decodeUtf8(bytes), codes);
        // The cleaned bytes must decode to the same codes, so cleaning neither loses nor adds a
        // character.
        EXPECT_EQ(decodeUtf8(wellFormedUtf8(bytes)), codes);
    }
    EXPECT_EQ(wellFormedUtf8("눈\xEA\xBD"), "눈");
}

TEST_F(TextTest, ASmallCommaHangsWellBelowAFullStop) {
    const auto depthOf = [](char32_t code) {
        const Coverage glyph = fonts().letter("", code, false).face->rasterise(code, 18, 0);
        // `top` counts rows from the baseline up to the top of the ink, so the rest of the height
        // lies below the baseline: a height of 6 with a top of 3 gives a depth of 3.
        return glyph.height - glyph.top;
    };
    EXPECT_GE(depthOf(U',') - depthOf(U'.'), 2);
}

TEST_F(TextTest, AGlyphStandsOnTheBaselineAndItsOutlineGrowsItOnEverySide) {
    Typeface* latin = fonts().letter("", U'H', false).face;
    // The cap height is a fraction of the font size, hence the factor of 40.
    EXPECT_NEAR(latin->rasterise(U'H', 40, 0).top, latin->capHeight() * 40, 1);

    const std::tuple<char32_t, int, int> cases[] = {{U'H', 40, 3}, {U'눈', 24, 1}, {U'o', 100, 8}};
    for (const auto& [code, size, outline] : cases) {
        Typeface* face = fonts().letter("", code, false).face;
        const Coverage plain = face->rasterise(code, size, 0);
        const Coverage outlined = face->rasterise(code, size, outline);
        EXPECT_NEAR(plain.left, 0, size / 8.0);
        EXPECT_GT(plain.top, plain.height / 2);
        // An outline of 3 moves the left edge 3 pixels left and the top 3 up, and adds 6 to both
        // width and height, as it grows on two opposite sides. The tolerances leave room for
        // rounding to whole pixels.
        EXPECT_NEAR(outlined.left, plain.left - outline, 1);
        EXPECT_NEAR(outlined.top, plain.top + outline, 1);
        EXPECT_NEAR(outlined.width, plain.width + 2 * outline, 2);
        EXPECT_NEAR(outlined.height, plain.height + 2 * outline, 2);
    }
}

TEST(Typeface, AFileThatIsNoFontOpensAsNothing) {
    const TempFolder folder;
    // The file begins with the signature of an OpenType font, so looking at the first four bytes
    // is not enough to turn it down.
    EXPECT_EQ(Typeface::open(folder.write("cut.ttf", "OTTO, and nothing after")), nullptr);
    EXPECT_EQ(Typeface::open(folder.path() / "gone.ttf"), nullptr);
}

TEST_F(TextTest, LinesBreakBetweenWordsInBothLanguages) {
    // The width has room for a part of "winter", yet the word moves down whole. The line break in
    // the text then starts a third line of its own.
    EXPECT_THAT(linesOf(layOut("the long winter\nends", {.area = {widthOf("the long win"), 0}})),
                ElementsAre(U"thelong", U"winter", U"ends"));
    // Room is left for all but the last syllable, and still the whole last word moves down: Korean
    // breaks at blanks here, not between syllables.
    EXPECT_THAT(linesOf(layOut("겨울이 끝나지 않아요", {.area = {widthOf("겨울이 끝나지 않아"), 0}})),
                ElementsAre(U"겨울이끝나지", U"않아요"));
    // A word wider than the area has to be split: seven digits at three to a line give 3, 3 and 1.
    EXPECT_THAT(linesOf(layOut("a 0000000", {.area = {widthOf("000"), 0}})),
                ElementsAre(U"a", U"000", U"000", U"0"));
    // Even where no letter fits, each line takes one, so the layout always moves on.
    EXPECT_THAT(linesOf(layOut("ab", {.area = {1, 0}})), ElementsAre(U"a", U"b"));
}

TEST_F(TextTest, TheContentSizeIsTheAreasOrElseTheTextsOwn) {
    auto* label = make<Label>("snow snow", "", 20);
    const Size oneLine = label->contentSize();

    // One less than the full width forces a break at the blank, and the label becomes as wide as
    // one word and two lines high.
    label->setMaxLineWidth(oneLine.width - 1);
    EXPECT_EQ(label->contentSize(), Size(widthOf("snow"), 2 * oneLine.height));
    // The area takes the place of the line limit, so the text is back on one line. Its width
    // counts even though the text is narrower, while a height of 0 leaves the height to the text.
    label->setArea({300, 0});
    EXPECT_EQ(label->contentSize(), Size(300, oneLine.height));
    label->setText("a\nb\nc");
    EXPECT_EQ(label->contentSize(), Size(300, 3 * oneLine.height));
}

TEST_F(TextTest, ShrinkingKeepsEveryLetterInsideTheAreaAndEveryWordWhole) {
    // At size 40 the long word is too wide for 120, so the size must drop until it fits on a line
    // unbroken.
    const TextStyle style{.fontSize = 40, .area = {120, 70}, .align = Align::Right, .shrinkToFit = true};
    const TextLayout layout = layOut("Extraordinarily cold today", style);
    EXPECT_EQ(linesOf(layout).front(), U"Extraordinarily");
    // Checks where each letter's pen stands, not the edges of its ink.
    for (const PlacedLetter& placed : layout.letters)
        EXPECT_TRUE(Rect({}, style.area).contains(placed.pen));
    // Text that already fits keeps its size: shrinking never enlarges or reduces it without need.
    EXPECT_EQ(layOut("Cold", style).fontSize, 40);
}

TEST_F(TextTest, ACharacterThatTheFontLacksComesFromTheFallback) {
    const auto letters = layOut("A雪", {}).letters;
    ASSERT_EQ(letters.size(), 2u);
    EXPECT_NE(letters[0].letter.face, letters[1].letter.face);
}

TEST_F(TextTest, ALetterOfTheFallbackStandsOnTheLineAndOneThatNoFontHasShowsAMark) {
    constexpr float kSize = 40;
    const auto inkBottoms = [&](std::string_view text) {
        std::vector<float> bottoms;
        for (const auto& [letter, pen] : layOut(text, {.fontSize = kSize}).letters) {
            // A borrowed letter has a scale of its own, so it must be rasterised at that size to
            // match how it is laid out.
            const Coverage ink =
                letter.face->rasterise(letter.code, static_cast<int>(kSize * letter.scale), 0);
            EXPECT_FALSE(ink.ink.empty()) << static_cast<std::uint32_t>(letter.code);
            // The ink's bottom lies `height - top` below the pen, so a letter with a top of 28 and
            // a height of 28 ends exactly on the baseline.
            bottoms.push_back(pen.y + static_cast<float>(ink.top - ink.height));
        }
        return bottoms;
    };
    // Each ends in a letter from elsewhere, after one of the font's own that stands on the line.
    for (const std::string_view text : {"Zoë", "Zo😀", "Caé"}) {
        const std::vector<float> bottoms = inkBottoms(text);
        ASSERT_EQ(bottoms.size(), 3u) << text;
        EXPECT_NEAR(bottoms[2], bottoms[1], 1) << text;
    }
    // The last character takes up room of its own, whether a font draws it or a mark stands in for
    // it.
    EXPECT_GT(widthOf("Zo😀"), widthOf("Zo"));
}

TEST_F(TextTest, EveryScriptOfTheFallbackStandsOnTheLineAtTheSizeOfTheTextAroundIt) {
    constexpr float kSize = 40;
    struct Ink {
        float bottom = 0, height = 0;
    };
    const auto inkOf = [&](std::string_view text) {
        std::vector<Ink> inks;
        for (const auto& [letter, pen] : layOut(text, {.fontSize = kSize}).letters) {
            const Coverage ink =
                letter.face->rasterise(letter.code, static_cast<int>(kSize * letter.scale), 0);
            inks.push_back(
                {pen.y + static_cast<float>(ink.top - ink.height), static_cast<float>(ink.height)});
        }
        return inks;
    };
    // A letter of the font's own, then one that only the fallback draws.
    const struct {
        const char* text;
        // Positions in the text of the two letters to compare: in the third case `Z` at 0 and the
        // Han character at 3.
        std::size_t own, borrowed;
        // Whether the heights can be compared too. A Latin letter and a Han character differ in
        // height by nature, so there only the bottoms count.
        bool alike;
    } cases[] = {
        {"김똠", 0, 1, true},   // a syllable that the font leaves blank
        {"가雪", 0, 1, true},   // Han among Hangul
        {"Zed雪", 0, 3, false}, // and among Latin, as in a league name
        {"Caé", 1, 2, false},
    };
    for (const auto& c : cases) {
        const std::vector<Ink> inks = inkOf(c.text);
        // In every case the borrowed letter comes after the font's own, so this bound covers both
        // positions.
        ASSERT_GT(inks.size(), c.borrowed) << c.text;
        const Ink own = inks[c.own], borrowed = inks[c.borrowed];
        EXPECT_NEAR(borrowed.bottom, own.bottom, 2) << c.text;
        if (c.alike) {
            EXPECT_NEAR(borrowed.height, own.height, own.height / 10) << c.text;
        }
    }
}

TEST_F(TextTest, ALabelIsAsCrispScaledAsAtItsOwnSize) {
    Offscreen screen;
    auto* plain = scene->add<Label>("Hill 언덕", "", 25.6f);
    plain->setPosition({300, 600});
    const Bitmap expected = screen.capture();
    // Two blank captures would also be equal, so the comparison below means something only if the
    // text shows.
    ASSERT_GT(std::ranges::count(expected.pixels, kWhite), 100);
    plain->removeFromParent();

    auto* world = scene->add<Node>();
    world->setScale(4);
    // The scales multiply to the plain label's size, 80 * 0.08 * 4 = 25.6, and the position comes
    // to 75 * 4 = 300 and 150 * 4 = 600. Glyphs made at size 80 and shrunk would give other
    // pixels.
    auto* scaled = world->add<Label>("Hill 언덕", "", 80);
    scaled->setScale(0.08f);
    scaled->setPosition({75, 150});
    EXPECT_TRUE(screen.capture().pixels == expected.pixels);
}

TEST_F(TextTest, GlyphsAddedAfterThePageWasCopiedShowAndComeBackOnANewCanvas) {
    const auto whitePixels = [](const Bitmap& shot) { return std::ranges::count(shot.pixels, kWhite); };
    std::optional<Offscreen> screen(std::in_place);
    scene->add<Label>("Hill", "", 30)->setPosition({300, 800});
    const auto alone = whitePixels(screen->capture());

    // The first capture has already put the page on the canvas, so these glyphs change a page that
    // was copied before.
    scene->add<Label>("언덕", "", 30)->setPosition({300, 400});
    const Bitmap both = screen->capture();
    EXPECT_GT(whitePixels(both), alone + 100) << "the new glyphs reach the copy";

    // A new canvas has no copy of the page, whose pixels are made again from what it keeps.
    screen.emplace();
    EXPECT_TRUE(screen->capture().pixels == both.pixels);
}

TEST_F(TextTest, AScaleAnimationReusesGlyphsAndTheCacheStaysBounded) {
    Offscreen screen;
    auto* label = scene->add<Label>("ABCDEFGHIJKLMNOP", "", 30);
    label->setPosition(director().winSize().centre());
    // About forty steps take the drawn size from 30 to nearly 90. With separate glyphs for each
    // step the letters would need far more room than the single page allowed below.
    for (float scale = 1; scale < 3; scale += 0.05f) {
        label->setScale(scale);
        frames(1);
        screen.draw();
    }
    EXPECT_EQ(fonts().glyphs().pageCount(), 1u);

    const Bitmap before = screen.capture();
    // Real font sizes, unlike scales, each need their own glyphs, so 26 sizes of 16 letters push
    // the cache to its bound.
    for (int size = 40; size < 66; ++size) {
        label->setFontSize(static_cast<float>(size));
        screen.draw();
        EXPECT_LE(fonts().glyphs().pageCount(), 5u);
    }
    EXPECT_GT(fonts().glyphs().generation(), 0);
    // The label still has the scale that the loop left, so only the font size must go back. Glyphs
    // whose page was refilled meanwhile have to be made again with the same pixels.
    label->setFontSize(30);
    EXPECT_TRUE(screen.capture().pixels == before.pixels);
}

/// Glyphs of many sizes, as the screens of a long game in Korean ask for them.
std::vector<Glyph> mixedGlyphs(GlyphCache& cache, int count) {
    std::vector<Glyph> glyphs;
    for (int index = 0; index < count; ++index) {
        const Letter letter = fonts().letter("", U'가' + index, false);
        // Gives sizes from 8 to 47. As 7 and 40 share no factor, any 40 indexes in a row go
        // through all 40 sizes in mixed order; index 6, for one, gives 8 + 42 % 40 = 10.
        const int size = 8 + index * 7 % 40;
        // Each index has a character of its own, so no key repeats and every call needs a new
        // place.
        glyphs.push_back(cache.get({letter.face, letter.code, size, 0, index % 5 == 0 ? 2 : 0}));
    }
    return glyphs;
}

TEST_F(TextTest, GlyphsOfManySizesShareFewPagesAndNeverOverlap) {
    GlyphCache cache;
    const std::vector<Glyph> glyphs = mixedGlyphs(cache, 1050);
    float area = 0;
    for (const Glyph& glyph : glyphs)
        area += glyph.source.width * glyph.source.height;
    const Bitmap& first = glyphs.front().page->bitmap;
    // Glyphs worth more than 1.6 pages that fit into two fill over 0.8 of each on average.
    ASSERT_GT(area, 1.6f * static_cast<float>(first.width * first.height));
    EXPECT_EQ(cache.pageCount(), 2u) << "they fill more than four fifths of two pages";
    const auto overlap = [](const Rect& a, const Rect& b) {
        // The comparisons are strict, so glyphs may touch: one that ends at 10 does not overlap
        // one that begins at 10.
        return a.x < b.right() && b.x < a.right() && a.y < b.top() && b.y < a.top();
    };
    for (std::size_t one = 0; one < glyphs.size(); ++one) {
        const Rect& place = glyphs[one].source;
        ASSERT_TRUE(glyphs[one].page);
        const Bitmap& page = glyphs[one].page->bitmap;
        ASSERT_TRUE(place.x >= 0 && place.y >= 0 && place.right() <= static_cast<float>(page.width) &&
                    place.top() <= static_cast<float>(page.height));
        for (std::size_t other = one + 1; other < glyphs.size(); ++other) {
            // Places on different pages may have the same coordinates without harm.
            if (glyphs[other].page == glyphs[one].page) {
                ASSERT_FALSE(overlap(place, glyphs[other].source)) << one << " and " << other;
            }
        }
    }
}

TEST_F(TextTest, APageWhoseGlyphsLeftTheScreenIsFilledAgainInPlaceOfANewOne) {
    GlyphCache cache;
    Typeface* face = fonts().letter("", U'가', false).face;
    char32_t code = U'가';
    // The code moves on with each call, so the cache never finds the glyph already there, and the
    // largest size fills a page in few calls.
    const auto add = [&] { return cache.get({face, code++, GlyphCache::kMaxGlyphSize, 0, 0}).page; };

    while (cache.pageCount() < 3)
        add();
    const Texture* third = add();
    EXPECT_EQ(cache.pageCount(), 3u) << "while every page is on the screen, the cache grows";

    frames(3);
    const int generation = cache.generation();
    // Must follow the frames: marked before them, this page would have gone out of sight like the
    // others.
    cache.markDrawn(third);
    const Texture* refilled = nullptr;
    // Ends on either outcome, a refilled page or a fourth one, so a cache that only grows fails
    // the checks below and does not loop for ever.
    while (cache.generation() == generation && cache.pageCount() == 3)
        refilled = add();
    EXPECT_EQ(cache.pageCount(), 3u) << "a page out of sight is filled again";
    EXPECT_GT(cache.generation(), generation) << "whoever held its glyphs asks again";
    EXPECT_NE(refilled, third) << "the page on the screen keeps its glyphs";
}

} // namespace
} // namespace engine
