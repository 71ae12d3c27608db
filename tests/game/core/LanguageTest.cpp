/*
 * Checks which language and fonts are used, and how texts are looked up. The fixture writes a
 * small sheet with one Korean and one English column before any launch, and each test launches the
 * game itself.
 */
#include "game/core/GameManager.h"
#include "game/core/LanguageManager.h"
#include "support/GameTest.h"

namespace zorp {
namespace {

class LanguageTest : public GameTest {
protected:
    void SetUp() override {
        // The Korean cell of "verse" is left empty on purpose, and its line breaks are written as
        // a backslash and an n, not as real ones.
        writeAsset("pinecragSheet/language-Table 1.csv", "key,korean,english\r\n"
                                                         "hello,안녕,\"Well, hello\"\r\n"
                                                         "verse,,a\\nb\\nc\r\n");
    }
};

// A saved -1 leaves the choice to the device; other values override it. 8 gives Korean on an
// English device. 3 shows the English text, yet has a game font of its own.
TEST_F(LanguageTest, TheSavedChoiceOutranksTheDevicesLanguage) {
    const struct {
        std::string device;
        int saved;
        std::string_view hello, labelFont, gameFont;
    } cases[] = {
        {"en", -1, "Well, hello", "visitor1.ttf", "visitor1.ttf"},
        {"ko", -1, "안녕", "GodoB.ttf", "NotoSansCJKjp-Bold.otf"},
        {"ko", 0, "Well, hello", "visitor1.ttf", "visitor1.ttf"},
        {"en", 8, "안녕", "GodoB.ttf", "NotoSansCJKjp-Bold.otf"},
        {"ko", 3, "Well, hello", "visitor1.ttf", "SourceHanSansKR-Bold.otf"},
    };
    launch();
    for (const auto& [device, saved, hello, labelFont, gameFont] : cases) {
        SCOPED_TRACE(fmt::format("{} {}", device, saved));
        // The game is not restarted between rows, so both settings must be read afresh at each
        // lookup.
        host().language = device;
        store().setInt("SelectedLanguage", saved);
        EXPECT_EQ(textOf("hello"), hello);
        EXPECT_EQ(languages().getLocalizedLabel()->font(), labelFont);
        EXPECT_EQ(GameManager::getFont(FontKind::Language), gameFont);
    }
}

TEST_F(LanguageTest, EveryLineBreakIsMadeAndAWidgetWithoutATextShowsItsKey) {
    launch();
    EXPECT_EQ(textOf("verse"), "a\nb\nc");
    // Both lookups of an unknown key give an empty text, but only the one through textOf is
    // expected to be noted as missing.
    EXPECT_EQ(languages().findText("a probe"), "");
    EXPECT_EQ(textOf("a slip"), "");
    expectMissing("a slip");

    Text* widget = languages().getLocalizedText();
    store().setInt("SelectedLanguage", 8);
    languages().setLocalizedString(widget, "verse");
    // Korean has no text for "verse", so the widget shows the key, in the Korean font.
    EXPECT_EQ(widget->text(), "verse");
    EXPECT_EQ(widget->font(), "GodoB.ttf");
}

} // namespace
} // namespace zorp
