/*
 * Checks GameManager's helpers for layers, paging, label shortening, fonts, recoloured pictures
 * and sound volume, along with the game's waiting screen. Each case builds its own nodes, calls
 * the helper and reads the outcome back from those nodes. Helpers that animate need the wait of
 * 0.3 s before their end state can be read.
 */
#include "game/core/EmptyStage.h"

namespace zorp {
namespace {

using OverlaysTest = EmptyStage;
using testing::ElementsAre;

/// The game's own tag for the backdrop under a pushed layer.
constexpr int kBackdropTag = 7899;

TEST_F(OverlaysTest, ALayerPopsInOverABackdropAndTakesItAlongWhenItGoes) {
    auto* layer = make<Layer>();
    GameManager::pushLayer(layer, &scene());
    wait(0.3);
    EXPECT_FLOAT_EQ(layer->scale(), 1);
    EXPECT_EQ(scene().childByTag(kBackdropTag)->boundingBox(), Rect({}, director().winSize()));
    EXPECT_EQ(scene().children().back().get(), layer);

    GameManager::animateFadeOut(layer);
    wait(0.3);
    EXPECT_TRUE(scene().children().empty());
}

TEST_F(OverlaysTest, TheWaitingScreenTakesTouchesUntilItIsClosed) {
    int taps = 0;
    auto* button = scene().add<Button>("btnA.png");
    button->setPosition({100, 100});
    button->onClick([&] { ++taps; });
    game().showWaiting(&scene(), director().winSize());
    // A second call must not stack another screen: the text is found exactly once below, and one
    // closeWaiting is enough to free the button.
    game().showWaiting(&scene(), director().winSize());
    tap(button);
    shot("waiting");
    EXPECT_THAT(texts(), ElementsAre("Please wait"));
    EXPECT_EQ(taps, 0);

    game().closeWaiting();
    tap(button);
    EXPECT_EQ(taps, 1);
}

TEST_F(OverlaysTest, PagingStopsAtEitherEnd) {
    auto* view = scene().add<ScrollView>();
    view->setContentSize({100, 50});
    view->setContainerSize({350, 50});
    const struct {
        bool backward, enabled;
        int pages;
        float x;
    } turns[] = {{false, true, 2, -200},
                 {false, false, 1, -200},
                 {false, true, 1, -250},
                 {true, true, 1, -150},
                 {true, true, 5, 0}};
    // The view is 100 wide and its container 350, so x may run from 0 down to 100 - 350 = -250.
    // Each turn starts where the last one ended: one page on from -200 would reach -300 and stops
    // at -250.
    for (const auto& [backward, enabled, pages, x] : turns) {
        GameManager::scrollTheLayer(view, backward, enabled, pages);
        wait(0.3);
        EXPECT_NEAR(view->container()->x(), x, 0.01);
    }
}

TEST_F(OverlaysTest, AnEllipsisCutsWholeCharactersAndGivesUpAtTheDots) {
    const auto fitted = [](std::string_view room) {
        auto* label = make<Label>("가나다라마바사", "GodoB.ttf", 30);
        GameManager::makeLabelEllipsis(label, make<Label>(room, "GodoB.ttf", 30)->width());
        return label->text();
    };
    EXPECT_EQ(fitted("가나다라마바사"), "가나다라마바사");
    EXPECT_EQ(fitted("가나...."), "가나...");
    EXPECT_EQ(fitted("."), "...");

    // The limit counts UTF-8 bytes, three to a Hangul syllable. With 8 bytes, "a가나" takes 7 and
    // the next syllable would end at 10, so it is dropped whole. A text that already fits gives an
    // empty string.
    const std::tuple<std::string_view, int, std::string_view> cuts[] = {
        {"short", 5, ""},           {"abcdef", 4, "abcd..."}, {"ab가나", 4, "ab..."},
        {"a가나다", 8, "a가나..."}, {"가나다", 7, "가나..."}, {"abc", -1, "..."},
    };
    for (const auto& [text, bytes, cut] : cuts)
        EXPECT_EQ(GameManager::getShortenedKoreanString(text, bytes), cut) << text;
}

TEST_F(OverlaysTest, OnlyAFontFileBringsItsSize) {
    auto* label = make<Label>("text", "GodoB.ttf", 30);
    GameManager::setFontName(label, "bitdust1.ttf", 12);
    // A name that is no font file still changes the font, but the size stays at the 12 set before.
    GameManager::setFontName(label, "Arial", 50);
    EXPECT_EQ(label->font(), "Arial");
    EXPECT_EQ(label->fontSize(), 12);
}

TEST_F(OverlaysTest, RecolouredCopiesKeepTheShapeAndLeaveThePictureAlone) {
    const Bitmap before = pixelsOf(pictures().get("apple.png"));
    const Bitmap grey = pixelsOf(GameManager::getGrayScaleImage("apple.png")->picture());
    const Bitmap solid =
        pixelsOf(GameManager::getSpriteShapeSolidColorSprite("apple.png", {1, 2, 3})->picture());
    for (std::size_t index = 0; const Color pixel : before.pixels) {
        const int level = (pixel.r + pixel.g + pixel.b) / 3;
        ASSERT_EQ(grey.pixels.at(index), Color(level, level, level, pixel.a));
        // The index moves on only in this last comparison, so both copies are read at the same
        // pixel. Fully transparent pixels keep their colour.
        ASSERT_EQ(solid.pixels.at(index++), pixel.a ? Color(1, 2, 3, pixel.a) : pixel);
    }
    EXPECT_EQ(pixelsOf(pictures().get("apple.png")).pixels, before.pixels);

    auto* sprite = make<Sprite>("apple.png");
    GameManager::makeAdditive(sprite, kWhite);
    sprite->setPicture("pear.png");
    // The second call must leave a single clone, showing the sprite's present picture and the new
    // colour.
    GameManager::makeAdditive(sprite, kGrey);
    ASSERT_EQ(sprite->children().size(), 1u);
    EXPECT_EQ(need<Sprite>("clone", sprite)->picture().name, "pear.png");
    EXPECT_EQ(need<Sprite>("clone", sprite)->color(), kGrey);
}

TEST_F(OverlaysTest, VolumeFallsWithDistanceButNeverBelowSilence) {
    Node *listener = make<Node>(), *source = make<Node>();
    const std::pair<float, float> cases[] = {{299, 1}, {300, 0.625f}, {600, 0.25f}, {1000, 0}, {1101, 0.4f}};
    // From 300 on the values follow 1 - distance / 800: 600 gives 0.25, and 1000 would give -0.25
    // but is held at 0.
    for (const auto& [distance, volume] : cases) {
        source->setY(distance);
        EXPECT_FLOAT_EQ(GameManager::getSoundVolumnByDistance(listener, source), volume) << distance;
    }
}

} // namespace
} // namespace zorp
