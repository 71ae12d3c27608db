/*
 * Tests the search for files by name, and what becomes of sounds and pictures that are missing or
 * cut short. A failed read puts the name on the list from missing(), which the tests compare as a
 * whole.
 */
#include "SceneFixture.h"
#include "support/Required.h"

namespace engine {
namespace {

using testing::ElementsAre;
using FilesTest = SceneFixture;

TEST(FileSearch, AnEarlierFolderHidesALaterOneAndNoNameLeadsOut) {
    const TempFolder root;
    root.write("mod/sound/a.txt", "mod");
    root.write("base/a.txt", "base");
    const auto secret = root.write("secret.txt", "secret");
    Files found({root.path() / "mod", root.path() / "base"});
    found.addSearchPath("sound");

    EXPECT_EQ(found.read("a.txt"), "mod");
    // The names are an absolute path, a way up, a folder, and one with a zero byte inside, which a
    // C function would read as "a.txt".
    for (const std::string& name :
         {secret.string(), std::string("../secret.txt"), std::string("sound"), std::string("a.txt\0.png", 9)})
        EXPECT_FALSE(found.exists(name)) << name;

    found.read("b.txt");
    found.read("b.txt");
    EXPECT_THAT(found.missing(), ElementsAre("b.txt"));
}

TEST_F(FilesTest, AMalformedOrMissingSoundIsReportedAndNotStarted) {
    assets.write("noise.wav", "RIFF....WAVEfmt ");
    audio().onStarted = [](const std::string& file) { ADD_FAILURE() << file; };
    // The effect never started, yet stopEffect must cope with what playEffect returned.
    audio().stopEffect(audio().playEffect("noise.wav", 1));
    audio().playMusic("absent.wav", true);
    EXPECT_THAT(files().missing(), ElementsAre("noise.wav", "absent.wav"));
}

TEST_F(FilesTest, APngComesBackAsWrittenButNotWhenCutShort) {
    const Bitmap written{2, 1, {{1, 2, 3, 4}, {250, 0, 100}}};
    savePng(written, assets.path() / "two.png");
    const std::string bytes = required(files().read("two.png"), "two.png");

    EXPECT_TRUE(required(decodePng(bytes), "the decoded picture").pixels == written.pixels);
    // The signature takes 8 bytes and the header chunk ends at 33, so the cuts fall before, inside
    // and after the header.
    for (const std::size_t length : {0, 10, 30, 45})
        EXPECT_FALSE(decodePng(bytes.substr(0, length))) << length;
}

} // namespace
} // namespace engine
