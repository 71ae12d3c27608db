/*
 * Bakes small art scripts written as strings and checks the pictures, the mistakes and the atlas
 * that come out. The fixture writes a palette whose r and b are the same colours as kRed and
 * kBlue, bake() adds the script and runs the bake, and spell() turns an image back into palette
 * characters, so that expected pictures can be written as text. Images come from the returned
 * gallery or from files read back from the output folder.
 */
#include "bake/art/Pictures.h"
#include "bake/art/Atlas.h"
#include "support/Required.h"
#include "support/TempFolder.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace bake {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

constexpr Colour kRed{255, 0, 0, 255};
constexpr Colour kBlue{0, 0, 255, 255};

class Pictures : public testing::Test {
protected:
    Pictures() { m_folder.write("content/art/palette.txt", "r red #ff0000\nb blue #0000ff\n"); }

    // Each call overwrites test.art, so cases do not add up. Only a bake into the default folder
    // can be read with asset().
    Gallery bake(std::string_view art, const std::string& out = "out") const {
        m_folder.write("content/art/test.art", art);
        const Oven oven(m_folder.path() / "content", m_folder.path() / out);
        Gallery gallery(oven);
        bakePictures(oven, gallery);
        return gallery;
    }

    std::string asset(const std::string& name) const { return readFile(m_folder.path() / "out" / name); }

    TempFolder m_folder;
};

/// Rows of palette characters, joined by "/".
std::string spell(const Image& image) {
    std::string text;
    for (int y = 0; y < image.height(); ++y) {
        text += y > 0 ? "/" : "";
        for (int x = 0; x < image.width(); ++x) {
            const Colour colour = image.at(x, y);
            // A '?' is any other colour, such as that of a half-covered pixel, and full
            // transparency is '.' whatever its red, green and blue.
            text += colour == kRed ? 'r' : colour == kBlue ? 'b' : colour.a == 0 ? '.' : '?';
        }
    }
    return text;
}

TEST_F(Pictures, StepsPaintWhatTheGuideSays) {
    // Steps work in the order given: turn 90 makes rr/.b out of rb/r., and mirror then makes
    // rr/b., whereas mirroring first would give .b/rr. Recolour swaps both colours at once, since
    // one after the other would leave a single colour. The box 2.5 wide covers half of its third
    // pixel, hence the '?'.
    const std::pair<const char*, const char*> cases[] = {
        {"draw hook 1 1", ".../.rb/.r."},
        {"draw hook mirror", "br/.r"},
        {"draw hook flip", "r./rb"},
        {"draw hook turn 90", "rr/.b"},
        {"draw hook turn 90 mirror", "rr/b."},
        {"draw hook recolour rb br", "br/b."},
        {"|rb\nscale 2", "rrbb/rrbb"},
        {"|rb\nsymmetric", "rbbr"},
        {"|rb\nsymmetric odd", "rbr"},
        {"|bbb\n|bbb\ndraw hook 1 0", "brb/brb"},
        {"size 3 2\nat 1 1\n|rbr", ".../.rb"},
        {"draw hook\nsize 3 1", "rb."},
        {"|...\n|.r.\n|...\noutline b", ".b./brb/.b."},
        {"size 3 2\nrect 0 0 3 2 r\nerase 1 1 5 5", "rrr/r.."},
        {"size 4 4\nellipse 0 0 4 4 r\nline 3 0 0 3 b", ".rrb/rrbr/rbrr/brr."},
        {"size 3 3\npolygon r 0 0 2 2 0 2", "r../rr./rrr"},
        {"size 4 1\nbox 0 0 2.5 1 0 #ff0000", "rr?."},
        {"|rrr\nbox 1 0 1 1 0 .", "r.r"},
        {"|rr..\nshadow b 1 0 0", "rrb."},
        {"|.rr.\nrim b 1 0 0", ".br."},
    };
    for (const auto& [steps, expected] : cases) {
        // The hook is defined after the part that draws it, so the drawing cases also need forward
        // references to work.
        const Gallery gallery = bake(fmt::format("part shown\n{}\npart hook\n|rb\n|r.", steps));
        EXPECT_EQ(spell(gallery.find("shown")->image), expected) << steps;
    }
}

TEST_F(Pictures, AMistakeStopsTheBakeWithFileLineAndReason) {
    // The number is the line in test.art, blank lines included, so the ragged row after a gap is
    // at 4. A loop of drawings is reported at the draw that closes it.
    const std::pair<const char*, const char*> cases[] = {
        {"frame a\n|rr\n\n|r", "4: ragged row"},
        {"frame a\n|rr\n|rx", "3: unknown colour \"x\""},
        {"frame a\n|r\ntint #12345g", "3: unknown colour"},
        {"frame a\n|r\nimage Logo/a\n|r", "3: duplicate name \"a\""},
        {"frame a\n|r\nanimation x 1 a\nanimation x 1 a", "4: duplicate name \"x\""},
        {"frame a\n|r\nanimation x 1 a b", "3: there is no frame \"b\""},
        {"part a\n|r\nanimation x 1 a", "3: there is no frame \"a\""},
        {"frame a\ndraw b", "2: there is no picture \"b\""},
        {"frame a\ndraw b\npart b\ndraw a", "4: \"a\" draws itself"},
        {"frame a\nframe b\n|r", "1: \"a\" has no pixels"},
        {"frame a\noutline r", "2: the picture has no size yet"},
        {"frame a\nsize -1 4", "2: -1 is not between"},
        {"frame a\n|r\nrect 0 0 1 1", "3: the line ends too early"},
        {"frame a\n|r\nmirror twice", "3: \"twice\" is not expected"},
        {"frame a\n|r\nrecolour rb r", "3: recolour needs"},
        {"|r", "1: a step belongs under"},
        {"frame a\nsize 600 1100\nframe b\nsize 600 1100", "3: \"b\" overflows"},
    };
    for (const auto& [art, reason] : cases) {
        const auto baking = [&, text = art] { bake(text); };
        EXPECT_THAT(baking, ThrowsMessage<Mistake>(HasSubstr(fmt::format("test.art:{}", reason)))) << art;
    }
}

TEST_F(Pictures, EveryFrameSitsInTheAtlasInsideACopyOfItsOwnEdge) {
    std::string art;
    // Frame 5 is 5 wide and 1 + 35 % 23 = 13 high. The 99 by 99 rectangle is clipped to it, and
    // its red value of 5 is shared by no other frame, so a wrong neighbour would show.
    for (int i = 1; i <= 60; ++i)
        art += fmt::format("frame f{0}\nsize {0} {1}\nrect 0 0 99 99 #{0:02x}0000\n", i, 1 + i * 7 % 23);
    const Gallery gallery = bake(art);

    const Image texture = required(Image::fromPng(asset("res/_zorpvale.png")), "the atlas");
    // Packing the same gallery again must give the places that the bake used, or the comparisons
    // below would not match.
    const Atlas atlas = packAtlas(gallery);
    ASSERT_EQ(atlas.places.size(), 60u);
    for (const auto& [picture, x, y] : atlas.places) {
        const int width = picture->image.width();
        const int height = picture->image.height();
        EXPECT_EQ(texture.cropped(x - 1, y - 1, width + 2, height + 2),
                  Image(width + 2, height + 2, picture->image.at(0, 0)));
        EXPECT_THAT(asset("res/_zorpvale.plist"),
                    HasSubstr(fmt::format("{{{{{},{}}},{{{},{}}}}}", x, y, width, height)));
    }
}

TEST_F(Pictures, AHandMadePngWinsEverywhereItsPictureIsUsed) {
    // The painted face is 2 by 1 and blue where the script's is 1 by 1 and red, so both the badge
    // and the atlas entry reveal which was used.
    m_folder.write("content/painted/face.png", Image(2, 1, kBlue).toPng());
    bake("frame face\n|r\nimage Logo/badge\ndraw face");

    EXPECT_EQ(spell(required(Image::fromPng(asset("Logo/badge.png")), "the badge")), "bb");
    EXPECT_THAT(asset("res/_zorpvale.plist"), HasSubstr("{2,1}"));
}

TEST_F(Pictures, TwoBakesGiveTheSameBytes) {
    constexpr std::string_view kArt =
        "frame a\nsize 40 40\ndisc 20 20 15 r\ngrain #00000080\ntext 20 20 18 b A";
    bake(kArt);
    bake(kArt, "again");
    EXPECT_EQ(asset("res/_zorpvale.png"), readFile(m_folder.path() / "again/res/_zorpvale.png"));
}

} // namespace
} // namespace bake
