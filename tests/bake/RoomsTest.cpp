/*
 * Bakes whole rooms from text plans and checks the tile maps, the tilesets and the residents, or
 * the mistake that stops the bake. A Plan becomes a .room file, bake() writes it beside fixed art
 * and a fixed legend and then goes from Oven to Gallery to World, and layer() reads the ids of one
 * layer back from the written map. Since a plan's rows have fixed places in the file, the line of
 * a mistake can be worked out from its cell.
 */
#include "bake/rooms/World.h"
#include "support/Required.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>

#include <sstream>

namespace bake {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

constexpr std::string_view kArt = R"(
part grass
size 16 16
rect 0 0 16 16 g
part stone
size 16 16
rect 0 0 16 16 s
part doorArrow
draw stone
)";

constexpr std::string_view kLegend = R"(
ground . fill grass
wall # fill stone
bridge = on #
thing > door
thing @ arrival
thing B blocker
thing S switch
thing P pot
thing R rock
thing N dungeonEntrance
thing m "sword goblin"
thing s smith
)";

/// A walled room with things written into it, each run of text going right from its cell.
struct Plan {
    std::string name;
    std::vector<std::pair<Cell, std::string>> writing;
    std::string header;

    std::string text() const {
        std::vector<std::string> rows(kRoomTiles, "#..............#");
        rows.front() = rows.back() = "################";
        // Writing comes after the border, so it can cut doors into it. Two characters at column 15
        // make the row 17 cells long, which one of the mistakes below relies on.
        for (const auto& [cell, run] : writing)
            rows[cell.y].replace(cell.x, run.size(), run);
        std::string text = "use test\n";
        for (const std::string& row : rows)
            text += "|" + row + "\n";
        return text + header;
    }
};

class Rooms : public testing::Test {
protected:
    std::map<std::string, std::set<std::string>> bake(const std::vector<Plan>& plans) const {
        const TempFolder content;
        content.write("art/palette.txt", "g green #00ff00\ns stone #808080\n");
        content.write("art/tiles.art", kArt);
        content.write("rooms/test.legend", kLegend);
        for (const Plan& plan : plans)
            content.write("rooms/" + plan.name + ".room", plan.text());
        const Oven oven(content.path(), m_out.path());
        const Gallery gallery(oven);
        const World world(oven, gallery);
        world.bake(oven);
        return world.residents();
    }

    std::string asset(const std::string& name) const { return readFile(m_out.path() / "tilemap" / name); }

    std::vector<int> layer(const std::string& map, const std::string& name) const {
        // The closing quote keeps "stage" from matching "stage_high". If the layer is missing, the
        // searches end in npos and substr throws.
        const std::string tmx = asset(map);
        std::istringstream csv(
            tmx.substr(tmx.find('\n', tmx.find("<data", tmx.find("name=\"" + name + '"')))));
        std::vector<int> ids;
        // ignore() drops the comma after each id, and the loop ends when the closing tag does not
        // read as a number.
        for (int id = 0; csv >> id; csv.ignore())
            ids.push_back(id);
        return ids;
    }

    TempFolder m_out;
};

TEST_F(Rooms, BakeToTheIdsAndPicturesThatTheGameReads) {
    // The text from (2, 3) puts m at x = 2, the bridge at 3, the pot at 4, the smith at 5 and the
    // arrival at 6. The second room is there because a door needs one that leads back.
    const auto residents =
        bake({{"1_0_0", {{{2, 3}, "m=Ps@"}, {{15, 8}, ">"}}, "roof stone 9 1"}, {"1_1_0", {{{0, 8}, ">"}}}});
    const auto at = [&](const char* name, int x, int y) {
        return layer("stage1_0_0.tmx", name).at(y * kRoomTiles + x);
    };
    const Image tileset = required(Image::fromPng(asset("tiles_stage1_0_0.png")), "the tileset");
    // Ids count from 1, sixteen to a row, and tiles start 18 pixels apart: id 123 is column 10 of
    // row 7, at (180, 126).
    const auto cornerOf = [&](int id) { return tileset.at((id - 1) % 16 * 18, (id - 1) / 16 * 18); };

    EXPECT_EQ(at("stage", 1, 1), 49);
    EXPECT_EQ(cornerOf(at("stage_high", 1, 1)), (Colour{0, 255, 0, 255}));
    EXPECT_GT(at("stage", 0, 0), 256);
    EXPECT_EQ(cornerOf(at("stage", 0, 0)), (Colour{128, 128, 128, 255}));
    EXPECT_EQ(at("stage_high", 0, 0), 0);
    EXPECT_EQ(at("stage", 3, 3), at("stage", 0, 0));
    EXPECT_EQ(at("stage_high", 3, 3), 21);

    EXPECT_EQ(at("unit", 2, 3), 186);
    EXPECT_EQ(at("deco", 4, 3), 90);
    EXPECT_EQ(at("unit", 15, 8), 123);
    EXPECT_EQ(cornerOf(123).a, 255);
    EXPECT_EQ(cornerOf(138).a, 0);
    EXPECT_NE(at("stage_cover", 9, 1), 0);
    EXPECT_EQ(at("stage_cover", 10, 1), 0);
    EXPECT_THAT(residents.at("1_0_0"), ElementsAre("goblin", "smith"));
}

TEST_F(Rooms, TheSurroundCarriesWallsAndDoorwaysOnForSixTiles) {
    bake({{"1_0_0", {{{15, 3}, ">"}}, "surround stone"}, {"1_1_0", {{{0, 3}, ">"}}}});
    const auto at = [&](const char* name, int x, int y) {
        return layer("stage1_0_0.tmx", name).at(y * kRoomTiles + x);
    };
    // That layer's tile (7, 11) lies on the door.
    EXPECT_EQ(at("north_east", 7, 11), 0);
    // Layer x = 7 is room x = 15, so x = 13 is the sixth tile past the door and 14 the seventh.
    // Row 11 carries on the doorway's ground, row 10 the wall above it.
    EXPECT_EQ(at("north_east", 13, 11), at("stage_high", 1, 1));
    EXPECT_EQ(at("north_east", 13, 10), at("stage", 0, 0));
    EXPECT_EQ(at("north_east", 14, 10), 0);
    EXPECT_THAT(asset("stage1_1_0.tmx"), testing::Not(HasSubstr("surround")));
}

TEST_F(Rooms, OnlyTheEvilTreesRoomsGetTwentyMarkers) {
    bake({{"0_3_2"}, {"0_3_4"}});
    EXPECT_EQ(std::ranges::count(layer("stage0_3_2.tmx", "deco"), 88), 20);
    EXPECT_EQ(std::ranges::count(layer("stage0_3_4.tmx", "deco"), 88), 0);
}

TEST_F(Rooms, AGateNeedsASwitchOnEverySideWhereTheHeroCanAppear) {
    // The third blocker starts raised, and only the third and fourth switches work it.
    Plan room{
        "1_2_4",
        {{{7, 0}, ">"}, {{1, 2}, "BB"}, {{0, 5}, "#####B##########"}, {{3, 11}, "S.S.S"}, {{14, 2}, "B"}}};
    // Row 5 walls off the upper part except for a blocker at (5, 5). The door at (7, 0) lets the
    // hero in at (7, 1), but all three switches are below, on row 11; the one added next, at (10,
    // 3), is above.
    EXPECT_THAT([&] { bake({room}); }, ThrowsMessage<Mistake>(HasSubstr("cannot be reached from (7, 1)")));

    room.writing.push_back({{10, 3}, "S"});
    EXPECT_NO_THROW(bake({room}));
}

TEST_F(Rooms, ASwitchMustNotBeAbleToLockItselfAway) {
    // A hero who throws the switch and then dies comes back on the other side of its gate.
    const Plan room{"1_0_0", {{{0, 5}, "#####B##########"}, {{3, 2}, "S"}}};
    EXPECT_THAT([&] { bake({room}); }, ThrowsMessage<Mistake>(HasSubstr("the switch cannot be reached")));
}

TEST_F(Rooms, MistakesNameTheirFileLineAndReason) {
    // In the case of the unreachable pot, the pot at (1, 1) is shut in by the border, the wall at
    // (2, 1) and the rock at (1, 2).
    const struct {
        Plan plan;
        const char* place;
        const char* reason;
    } cases[] = {
        {{"1_0_0", {{{3, 3}, "?"}}}, "1_0_0.room:5:", "not in the legend"},
        {{"1_0_0", {{{15, 3}, "##"}}}, "1_0_0.room:5:", "17 cells"},
        {{"1_0_0", {}, "thing x unicorn"}, "1_0_0.room:18:", "no thing called"},
        {{"purgatory"}, "purgatory.room:1:", "16 rows where 15"},
        {{"1_0_0", {{{15, 8}, ">"}}}, "1_0_0.room:10:", "no door leads back"},
        {{"1_0_0", {{{5, 5}, ">"}}}, "1_0_0.room:7:", "at the edge"},
        {{"1_0_0", {{{8, 9}, "="}}}, "1_0_0.room:11:", "must be open ground"},
        {{"1_0_0", {{{1, 1}, "P#"}, {{1, 2}, "R"}}}, "1_0_0.room:3:", "the pot cannot be reached"},
        {{"1_0_0", {{{3, 3}, "P.P"}}}, "1_0_0.room:5:", "only one pot"},
        {{"1_0_0", {{{3, 3}, "S"}}}, "1_0_0.room:5:", "no blocker"},
        {{"1_0_0", {{{3, 3}, "s"}}}, "1_0_0.room:5:", "needs an arrival"},
        {{"1_0_0", {{{3, 14}, "m"}}}, "1_0_0.room:16:", "feet"},
        {{"1_2_4", {{{7, 0}, ">"}, {{7, 4}, "m"}}}, "1_2_4.room:6:", "ambush"},
        {{"0_4_2", {{{10, 8}, "R"}}}, "0_4_2.room:10:", "the opening walk"},
        {{"0_2_0", {{{2, 5}, "RR"}}}, "0_2_0.room:7:", "the story clears"},
        {{"0_2_0", {{{2, 5}, "RRR"}, {{3, 2}, "N"}}}, "0_2_0.room:4:", "before the pass is cleared"},
    };
    for (const auto& mistake : cases)
        EXPECT_THAT([&] { bake({mistake.plan}); },
                    ThrowsMessage<Mistake>(AllOf(HasSubstr(mistake.place), HasSubstr(mistake.reason))));
}

} // namespace
} // namespace bake
