/*
 * Draws small scenes to an offscreen canvas and checks two things: the pixels that come out and
 * the number of draw calls that it took. Sprites of plain red and green are laid at known boxes,
 * so the expected counts of pixels follow from the boxes alone. draw() gives the calls and
 * capture() the picture. Many tests move or change a node between two draws, as what was worked
 * out for one frame must not be wrongly kept for the next.
 */
#include "SceneFixture.h"
#include "engine/sdl/Offscreen.h"

namespace engine {
namespace {

constexpr Color kRed{255, 0, 0};
constexpr Color kGreen{0, 255, 0};

class CanvasTest : public SceneFixture {
protected:
    // With the anchor at its bottom left corner, the sprite covers just the given box, whatever
    // the size of its picture.
    static Sprite* addSprite(Node* parent, const Picture& picture, const Rect& box) {
        auto* sprite = parent->add<Sprite>(picture);
        sprite->setAnchor({0, 0});
        sprite->setPosition(box.origin());
        sprite->setContentSize(box.size());
        return sprite;
    }

    static Color colorAt(const Bitmap& shot, int x, int y) {
        // The bitmap's rows run from the top and scene coordinates from the bottom, so y = 0 is
        // found in the last row.
        return shot.pixels[(shot.height - 1 - y) * shot.width + x];
    }

    Offscreen m_screen;
};

TEST_F(CanvasTest, AtlasFramesTileInOneCallWithoutSeamsOrBleeding) {
    Picture middle = Picture::of({3, 3, {kRed, kRed, kRed, kRed, kGreen, kRed, kRed, kRed, kRed}});
    // Only the green texel in the middle is the frame. The red ones round it would show if
    // sampling reached past the frame's edge.
    middle.area = {1, 1, 1, 1};
    middle.inAtlas = true;
    auto* world = scene->add<Node>();
    for (int i = 0; i < 20 * 20; ++i)
        addSprite(world, middle, {i % 20 * 16, i / 20 * 16, 16, 16});

    world->setPosition({-0.5f, -0.5f});
    // The tiles cover 20 * 16 = 320 units, which is 1360 pixels at the smallest scale and so fills
    // the screen. The half pixel of offset and the uneven scales put tile edges between pixels,
    // where a seam would let the background through. Any pixel that is not green fails the count.
    for (const float scale : {4.25f, 4.37f, 5.0f}) {
        world->setScale(scale);
        const Bitmap shot = m_screen.capture();
        EXPECT_EQ(std::ranges::count(shot.pixels, kGreen), std::ssize(shot.pixels)) << scale;
    }
    EXPECT_EQ(m_screen.draw(), 1);
}

TEST_F(CanvasTest, PicturesDrawnInTurnsShareCallsOnlyWhereTheirOrderCannotShow) {
    const Picture red = Picture::of({1, 1, {kRed}});
    const Picture green = Picture::of({1, 1, {kGreen}});
    // Rows are 50 apart and 40 high, so a green square touches only the red one of its own row.
    // All the reds can then go in one call and all the greens in the next.
    for (int row = 0; row < 5; ++row) {
        addSprite(scene, red, {0, row * 50, 100, 40});
        addSprite(scene, green, {10, row * 50 + 10, 20, 20});
    }
    EXPECT_EQ(m_screen.draw(), 2);

    // This red lies on the first green square and must come after it, so it cannot join the other
    // reds. It hides 10 * 10 of the green.
    addSprite(scene, red, {10, 10, 10, 10});
    EXPECT_EQ(m_screen.draw(), 3);
    const Bitmap shot = m_screen.capture();
    EXPECT_EQ(colorAt(shot, 15, 15), kRed);
    EXPECT_EQ(std::ranges::count(shot.pixels, kGreen), 5 * 20 * 20 - 10 * 10);
}

TEST_F(CanvasTest, EachBlendModeMixesByItsFactors) {
    scene->add<ColorLayer>(Color::grey(100));
    Sprite* sprite = addSprite(scene, Picture::of({1, 1, {{200, 200, 200, 128}}}), {0, 0, 10, 10});
    // The sprite's opacity is 128 of 255, about half. Normal mixes 200 and 100 evenly to 150, and
    // Additive puts half of 200 on top of 100 to make 200.
    const std::pair<Blend, int> cases[] = {
        {Blend::Normal, 150}, {Blend::Additive, 200}, {Blend::Lighten, 139}, {Blend::Glaze, 139}};
    for (const auto& [blend, level] : cases) {
        sprite->setBlend(blend);
        EXPECT_NEAR(colorAt(m_screen.capture(), 5, 5).r, level, 2);
    }
}

TEST_F(CanvasTest, AScrollViewClipsAndARippleKeepsThePictureUpright) {
    auto* view = scene->add<ScrollView>();
    view->setContentSize({100, 100});
    view->setPosition({50, 50});
    view->container()->add<ColorLayer>(kRed);

    auto* grid = scene->add<GridNode>();
    addSprite(grid, Picture::of({1, 1, {kGreen}}), {400, 1000, 200, 200});
    grid->runAction(GridNode::waves(10, 10, 10, 5, 20));
    frames(20);

    const Bitmap shot = m_screen.capture();
    // The layer inside is clipped to the view, so the red comes to the view's own 100 by 100.
    EXPECT_EQ(std::ranges::count(shot.pixels, kRed), 100 * 100);
    EXPECT_EQ(colorAt(shot, 50, 50), kRed);
    // The square lies high on the screen, so in a picture turned upside down its middle would not
    // be found here.
    EXPECT_EQ(colorAt(shot, 500, 1100), kGreen);
    // These are points just inside two opposite corners. A ripple must have moved the edge away
    // from at least one of them.
    EXPECT_FALSE(colorAt(shot, 401, 1001) == kGreen && colorAt(shot, 598, 1198) == kGreen) << "nothing moved";
}

/// A 16x16 picture, green but for a clear quarter at its bottom left.
Picture greenWithAHole() {
    constexpr int kSide = 16;
    Bitmap bitmap{kSide, kSide, std::vector<Color>(kSide * kSide, kGreen)};
    // Row 0 is the top, so the rows from 8 on are the lower half, and the first 8 texels of each
    // are its left.
    for (int y = kSide / 2; y < kSide; ++y)
        std::fill_n(bitmap.pixels.begin() + y * kSide, kSide / 2, Color{0, 0, 0, 0});
    return Picture::of(std::move(bitmap));
}

TEST_F(CanvasTest, WhatWouldChangeNoPixelIsNotDrawn) {
    const Picture red = Picture::of({1, 1, {kRed}});
    const Picture clear = Picture::of({1, 1, {{0, 0, 0, 0}}});
    addSprite(scene, clear, {0, 0, 750, 1334});
    Sprite* under = addSprite(scene, red, {0, 0, 50, 50});
    Sprite* cover = addSprite(scene, greenWithAHole(), {100, 100, 400, 400});
    // A texel is 25 pixels wide here, which puts the hole at 100 to 300 both ways. Nearest keeps
    // its edges sharp, so the counts below are exact.
    cover->setFilter(Filter::Nearest);
    const auto redPixels = [&] { return std::ranges::count(m_screen.capture().pixels, kRed); };

    // Box by box: where the red square lies, and what shows of it.
    const std::tuple<Rect, int, int> cases[] = {
        {{380, 380, 50, 50}, 1, 0},       // under the green
        {{120, 120, 50, 50}, 2, 50 * 50}, // in the hole
        {{280, 150, 50, 50}, 2, 20 * 50}, // partly in the hole
        {{480, 380, 50, 50}, 2, 30 * 50}, // partly past the edge
    };
    // In the third case the red spans 280 to 330 and the hole ends at 300, which leaves 20 columns
    // in view. In the fourth it spans 480 to 530 and the cover ends at 500, which leaves 30.
    for (const auto& [box, calls, shown] : cases) {
        under->setPosition(box.origin());
        EXPECT_EQ(m_screen.draw(), calls) << box.x << "," << box.y;
        EXPECT_EQ(redPixels(), shown) << box.x << "," << box.y;
    }

    under->setPosition({380, 380});
    cover->setOpacity(254);
    EXPECT_EQ(m_screen.draw(), 2) << "a cover that lets some through hides nothing";

    // The clear picture has been left out of every draw so far. Once it is painted it must count
    // again, beside the square and the cover.
    clear.texture->bitmap.pixels = {kRed};
    clear.texture->repainted.push_back({0, 0, {1, 1, {kRed}}});
    EXPECT_EQ(m_screen.draw(), 3) << "a clear picture painted since";
}

TEST_F(CanvasTest, WhatLiesPastTheScreensEdgeHidesNothingAndIsNotDrawn) {
    const Picture red = Picture::of({1, 1, {kRed}});
    const Picture green = Picture::of({1, 1, {kGreen}});
    addSprite(scene, Picture::of({1, 1, {{0, 0, 0, 0}}}), {0, 0, 750, 1334});
    // Reaching past the left edge, and on the screen wholly under the green.
    addSprite(scene, red, {-40, 700, 100, 50});
    // The sheet starts at the bottom left corner, away from the green, so it takes one call and
    // the green the other. The red strip is hidden although its part left of the screen has no
    // cover.
    auto* sheet = scene->add<ColorLayer>(kRed);
    sheet->setContentSize({100, 100});
    addSprite(scene, green, {0, 600, 300, 300})->setFilter(Filter::Nearest);
    EXPECT_EQ(m_screen.draw(), 2) << "the sheet is drawn where it is on the screen";

    sheet->setPosition({-500, 0});
    EXPECT_EQ(m_screen.draw(), 1) << "only the green changes a pixel";
    EXPECT_EQ(std::ranges::count(m_screen.capture().pixels, kRed), 0);
}

TEST_F(CanvasTest, AFilesPictureDrawsAlikeWhenDecodedAheadAndAgainAfterItsPixelsAreFreed) {
    // The top row is red and green and the bottom one green and red, so green at the bottom left
    // also shows that the picture is not upside down.
    const Bitmap quarters{2, 2, {kRed, kGreen, kGreen, kRed}};
    savePng(quarters, assets.path() / "quarters.png");
    const std::string_view names[] = {"quarters.png"};
    pictures().preload(names);
    const Picture& picture = pictures().get("quarters.png");
    Sprite* sprite = addSprite(scene, picture, {0, 0, 2, 2});

    // Shown at its size it is smoothed, and magnified it is crisp: each needs a copy of its own.
    for (const float scale : {1.0f, 50.0f}) {
        sprite->setScale(scale);
        const Bitmap shot = m_screen.capture();
        const int middleOfQuarter = static_cast<int>(scale / 2);
        EXPECT_EQ(colorAt(shot, middleOfQuarter, middleOfQuarter), kGreen) << scale;
        EXPECT_TRUE(picture.texture->bitmap.pixels.empty()) << "the card's copy is the only one";
    }
    // The pixels are no longer in the bitmap, yet pixelsOf still gives them as they were saved.
    EXPECT_EQ(pixelsOf(picture).pixels, quarters.pixels);
}

TEST_F(CanvasTest, AFilesPictureStillHidesWhatLiesUnderItOnceItsPixelsAreFreed) {
    savePng({1, 1, {kGreen}}, assets.path() / "cover.png");
    Sprite* under = addSprite(scene, Picture::of({1, 1, {kRed}}), {100, 100, 50, 50});
    Sprite* cover = addSprite(scene, pictures().get("cover.png"), {0, 0, 400, 400});
    cover->setFilter(Filter::Nearest);
    // The first draw is what frees the cover's pixels. After it, the cover must still be known to
    // be opaque without them.
    m_screen.draw();
    ASSERT_TRUE(cover->picture().texture->bitmap.pixels.empty());

    EXPECT_EQ(m_screen.draw(), 1) << "the red square is left out";
    under->setPosition({380, 380});
    EXPECT_EQ(m_screen.draw(), 2);
    // The square starts at 380 and the cover ends at 400 both ways, which hides a corner of 20 by
    // 20.
    EXPECT_EQ(std::ranges::count(m_screen.capture().pixels, kRed), 50 * 50 - 20 * 20);
}

TEST_F(CanvasTest, AHolePaintedIntoACoverLetsWhatLiesUnderItShow) {
    constexpr Color kNothing{0, 0, 0, 0};
    const Picture cover = Picture::of({16, 16, std::vector(16 * 16, kGreen)});
    addSprite(scene, Picture::of({1, 1, {kRed}}), {10, 210, 180, 180});
    addSprite(scene, cover, {0, 0, 400, 400})->setFilter(Filter::Nearest);
    EXPECT_EQ(m_screen.draw(), 1);

    // One texel of the eight by eight that hide the red square.
    cover.texture->bitmap.pixels[3 * 16 + 3] = kNothing;
    cover.texture->repainted.push_back({3, 3, {1, 1, {kNothing}}});
    EXPECT_EQ(m_screen.draw(), 2);
    // Texel 3, 3 covers 75 to 100 from the left and from the top, wholly over the red, so all of
    // its 25 by 25 pixels show.
    EXPECT_EQ(std::ranges::count(m_screen.capture().pixels, kRed), 25 * 25);

    cover.texture->repainted.push_back({5, 5, {1, 1, {kGreen}}});
    EXPECT_EQ(m_screen.draw(), 2) << "green painted beside the hole leaves it open";
}

TEST_F(CanvasTest, AnOpaqueGroundUnderEverythingIsAClear) {
    const Picture red = Picture::of({1, 1, {kRed}});
    auto* ground = scene->add<ColorLayer>(kGreen);
    addSprite(scene, red, {10, 10, 10, 10});
    const auto shown = [&] {
        const Bitmap shot = m_screen.capture();
        return std::pair(std::ranges::count(shot.pixels, kGreen), colorAt(shot, 15, 15));
    };
    // Taken from the size of the capture, so the test does not depend on the size of the screen.
    const auto everywhereButTheSquare = std::ssize(m_screen.capture().pixels) - 10 * 10;

    // The one call is for the red square. The ground costs none, as the screen is cleared to its
    // colour.
    EXPECT_EQ(m_screen.draw(), 1);
    EXPECT_EQ(shown(), std::pair(everywhereButTheSquare, kRed));

    // Not when it lets the black through, leaves an edge bare or has something under it.
    ground->setOpacity(254);
    EXPECT_EQ(m_screen.draw(), 2);
    ground->setOpacity(255);
    // Moved by one, the layer no longer reaches the leftmost column, which a clear would colour as
    // well.
    ground->setPosition({1, 0});
    EXPECT_EQ(m_screen.draw(), 2);
    ground->setPosition({});
    // Now the layer is in front of the square, so a clear at the start would leave the red on top
    // of it.
    ground->setZOrder(1);
    EXPECT_EQ(m_screen.draw(), 2);
    EXPECT_EQ(shown().second, kGreen);
}

} // namespace
} // namespace engine
