/*
 * Bakes layouts from a temporary content folder and checks the names and bytes that come out, and
 * the line at which broken JSON is reported.
 */
#include "bake/layouts/Layouts.h"
#include "bake/Source.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>

namespace bake {
namespace {

TEST(Layouts, AreCopiedUnderTheNamesThatTheGameLoads) {
    const TempFolder folder;
    folder.write("content/layouts/town/Shop.json", R"({"name": "shop"})");
    folder.write("content/layouts/Glimmerkin_UI_Pause.json", "{}");
    bakeLayouts(Oven(folder.path() / "content", folder.path()));

    // The subfolder is dropped, and the text stays JSON even where the name ends in .csb.
    EXPECT_EQ(readFile(folder.path() / "UI/Shop.csb"), R"({"name": "shop"})");
    EXPECT_EQ(readFile(folder.path() / "UI/Glimmerkin_UI_Pause.json"), "{}");
}

TEST(Layouts, BrokenJsonStopsTheBakeAtItsLine) {
    const TempFolder folder;
    folder.write("content/layouts/Shop.json", "{\n\"a\": 1\n\"b\": 2\n}");
    EXPECT_THAT([&] { bakeLayouts(Oven(folder.path() / "content", folder.path())); },
                testing::ThrowsMessage<Mistake>(testing::HasSubstr("Shop.json:3: Missing a comma")));
}

} // namespace
} // namespace bake
