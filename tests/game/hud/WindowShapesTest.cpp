/*
 * Runs one tour through the game in windows of different shapes and holds the places of its
 * landmarks against those in the design's own window. A test calls reopenAt() first and then
 * tour(), which launches the game, visits the screens in a fixed order and returns a map from name
 * to box. The second test also resizes the window in the middle of the tour and compares pictures.
 * Both run once for each language.
 */
#include "HudTest.h"

#include "game/core/LanguageManager.h"

namespace zorp {
namespace {

/// Where each thing of the first minutes lands, in the design area's own points.
using Places = std::map<std::string, Rect>;

constexpr Size kDesignWindow{750, 1334};
// The first has nearly the shape of the design, the next two are taller, and the last two are
// wider for their height.
constexpr Size kOtherWindows[] = {{540, 960}, {720, 1600}, {1080, 2400}, {1334, 750}, {400, 400}};
/// A console that is there on the screen, and nothing of it moved by as much as a point.
constexpr float kTolerance = 1;

std::string nameOf(Size window) {
    return fmt::format("{}x{}", window.width, window.height);
}

class WindowShapes : public HudTest, public testing::WithParamInterface<Language> {
protected:
    void reopenAt(Size window) {
        // The window has to be set before reopen(), which works from the options, and the store is
        // written before tour() launches the game.
        m_options.window = window;
        reopen();
        store().setInt(key::kLanguage, toInt(GetParam()));
        store().setInt(key::kReviewState, -1);
        m_window = nameOf(window);
    }

    /// Shows the opening, the title, the village, a talk, a toast, the bag, a shop, the death popup and the
    /// arena, and notes where each landed. `onTitle` runs as soon as the title shows.
    Places tour(const std::function<void()>& onTitle = {}) {
        Places places;
        const auto note = [&](const std::string& name, const Node* node) {
            // In a lambda, ASSERT_TRUE leaves the lambda only. A missing node is reported, the
            // tour goes on, and the name is absent from the map.
            ASSERT_TRUE(node) << name;
            places[name] = node->screenBox();
            // Counted from the corner of the design area, so a margin around it in another window
            // does not show up as a shift.
            places[name].x -= designArea().x;
            places[name].y -= designArea().y;
        };

        launch();
        wait(20);
        note("story", storyLabel());
        look("opening");
        press(kA);
        wait(kCurtainSeconds);
        // Called before the title is measured, so a resize in it affects the title's boxes and all
        // that follow.
        if (onTitle)
            onTitle();
        note("title", world().m_player);
        note("press start", find("lblPressStart"));
        look("title");

        // Has to be in the store before Start is pressed, for it decides the room in which the
        // game goes on.
        store().setString(key::kSavePoint, "0_2_2");
        press(kStart);
        wait(3);
        note("hero", world().m_player);
        note("health", find("pbHP"));
        note("bag button", hud().m_menuButtons[1]);
        look("village");

        world().m_currentNpc = nearestCharacter();
        hud().showSingleNPCMessage(idleLineOf(world().m_currentNpc));
        wait(3);
        note("talk", world().m_talkBox);
        note("letterbox", hud().m_letterboxTop);
        look("talk");
        // At most five pages, so a talk that does not end cannot hang the tour.
        for (int presses = 0; presses < 5 && world().m_eventRunning; ++presses)
            press(kA);
        wait(1.5);

        hud().toast("not enough coin");
        wait(0.5);
        note("toast", hud().childByTag(77));
        look("toast");

        for (const auto& [name, open] :
             {std::pair<std::string, std::function<void()>>{"bag", [] { hud().showInventory(); }},
              {"smith", [] { hud().showShopLayer("smith"); }},
              {"shops", [] {
                   // The shops open over the menu, two screens deep, so more than one B may be
                   // needed to get back to the room.
                   hud().showMenus();
                   hud().showCashShop();
               }}}) {
            open();
            wait(1);
            note(name, hud().m_currentPopup);
            look(name);
            for (int presses = 0; presses < 5 && openScreens() > 0; ++presses)
                press(kB);
            // An exception, since ASSERT macros work only in functions that return void and this
            // one returns the places.
            if (openScreens() > 0)
                throw std::runtime_error("B does not close the " + name);
        }

        hud().showDeadPopup();
        wait(1);
        note("death", hud().m_currentPopup);
        look("death");

        changeSceneTo(GameMode::Arena);
        wait(0.5);
        note("arena", findBanner("COLOSSEUM"));
        look("arena");
        return places;
    }

    /// Of those who have something to say.
    static EnemyBase* nearestCharacter() {
        const Vec2 hero = world().m_player->position();
        EnemyBase* nearest = nullptr;
        for (EnemyBase* character : world().m_npcs) {
            // Squared distances sort just as plain ones do and save the root: 3 and 5 become 9 and
            // 25. Of two equally near, the earlier in the list stays, and with nobody who has a
            // line the result is null.
            const float distance = (character->position() - hero).lengthSquared();
            if (!idleLineOf(character).empty() &&
                (!nearest || distance < (nearest->position() - hero).lengthSquared()))
                nearest = character;
        }
        return nearest;
    }

    static std::string idleLineOf(const EnemyBase* character) {
        return languages().findText(character->name() + " idle talk");
    }

    static const Label* storyLabel() {
        // Looked up in the language in use, so the label is found in either.
        const std::string story = textOf("intro story desc");
        for (const Label* label : findAll<Label>())
            if (label->text() == story)
                return label;
        return nullptr;
    }

    static const Label* findBanner(std::string_view text) {
        for (const Label* label : findAll<Label>())
            if (label->text() == text)
                return label;
        return nullptr;
    }

    void look(const std::string& screen) {
        shot(fmt::format("{}-{}-{}", GetParam() == Language::Korean ? "ko" : "en", m_window, screen));
    }

    static void expectSamePlaces(const Places& places, const Places& designed, const std::string& window) {
        for (const auto& [name, box] : designed) {
            // at() throws if the tour did not note this name. A name that only this tour noted is
            // not compared.
            const Rect& found = places.at(name);
            EXPECT_NEAR(found.x, box.x, kTolerance) << window << ", " << name;
            EXPECT_NEAR(found.y, box.y, kTolerance) << window << ", " << name;
            EXPECT_NEAR(found.width, box.width, kTolerance) << window << ", " << name;
            EXPECT_NEAR(found.height, box.height, kTolerance) << window << ", " << name;
        }
    }

    std::string m_window;
};

TEST_P(WindowShapes, EverythingLandsWhereItDoesOnTheDesignedWindow) {
    reopenAt(kDesignWindow);
    const Places designed = tour();
    // The model itself is checked first, because the comparisons below would also pass if the
    // story were off the screen in each window alike.
    const Rect story = designed.at("story");
    EXPECT_GT(story.top(), kDesignSize.height - kGameViewHeight) << "the story is on the console's screen";
    EXPECT_LT(story.bottom(), kDesignSize.height);

    for (const Size window : kOtherWindows) {
        reopenAt(window);
        expectSamePlaces(tour(), designed, nameOf(window));
    }
}

TEST_P(WindowShapes, AWindowThatGrowsShowsTheConsoleAsIfItHadStartedAtThatSize) {
    const auto picture = [this] { return driver().screen().capture(); };
    reopenAt(kDesignWindow);
    std::vector<Bitmap> designed;
    const Places designedPlaces = tour([&] {
        // Both tours wait one frame at this point, so their pictures show the title at the same
        // age.
        wait(kFrame);
        designed.push_back(picture());
    });
    designed.push_back(picture());

    reopenAt({400, 400});
    // Set after reopenAt(), which puts in its own name; otherwise the shots would share their
    // names with those of the plain 400x400 tour.
    m_window = "400x400-grown";
    std::vector<Bitmap> grown;
    const Places grownPlaces = tour([&] {
        // The title already exists at 400x400 and must adapt; the screens after it are built in
        // the grown window.
        driver().resize(kDesignWindow);
        wait(kFrame);
        grown.push_back(picture());
    });
    grown.push_back(picture());
    expectSamePlaces(grownPlaces, designedPlaces, m_window);

    // The title, which was built before the window grew, and the arena, built after.
    for (std::size_t shown = 0; shown < designed.size(); ++shown) {
        const Bitmap& expected = designed[shown];
        const Bitmap& found = grown[shown];
        // The loop below uses one index for both pictures, so their sizes must agree first.
        ASSERT_EQ(Size(found.width, found.height), Size(expected.width, expected.height));
        std::size_t same = 0;
        for (std::size_t i = 0; i < found.pixels.size(); ++i)
            same += found.pixels[i] == expected.pixels[i] ? 1 : 0;
        // A few pixels may differ, but the share must lie above 0.97: 971 equal ones in 1000 pass,
        // 970 do not.
        EXPECT_GT(static_cast<double>(same) / static_cast<double>(found.pixels.size()), 0.97) << shown;
    }
}

// The function at the end puts the language into the name of the test, where an index would stand
// otherwise.
INSTANTIATE_TEST_SUITE_P(In, WindowShapes, testing::Values(Language::English, Language::Korean),
                         [](const auto& test) {
                             return test.param == Language::Korean ? "Korean" : "English";
                         });

} // namespace
} // namespace zorp
