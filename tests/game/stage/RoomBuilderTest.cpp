/*
 * Checks what a room contains once it is built from its tile codes, the store, the story's
 * progress and the day. Tests draw a room as text, map letters to codes through a RoomLegend,
 * enter it with play(), and use startIn() to enter the same map again after changing the store.
 * Positions follow from tiles of 16 units, with row 0 at the top of a map 256 high.
 */
#include "RoomFixture.h"

#include "game/arena/ServerManager.h"
#include "game/core/LanguageManager.h"

namespace zorp {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::SizeIs;

class RoomBuilding : public RoomFixture {
protected:
    // Keeps the order of the list, so a test can also pin the order in which units were built.
    template <class T>
    static std::vector<std::string> namesOf(const RefList<T>& units) {
        std::vector<std::string> names;
        for (const T* unit : units)
            names.push_back(unit->name());
        return names;
    }
    static std::vector<Vec2> placesOf(std::string_view frame) {
        std::vector<Vec2> places;
        for (const Sprite* sprite : spritesOf(frame))
            places.push_back(sprite->position());
        return places;
    }
    // The day reaches the game through the league client's answer, so this waits for it to arrive.
    // A failed ASSERT leaves just this helper, not the test that called it.
    void setDay(int day) {
        setClock(fmt::format("2026-03-{:02}T03:00:00Z", day));
        leagueClient().getHttpTime();
        ASSERT_TRUE(waitUntil([day] { return leagueClient().getDay() == day; }));
    }
};

TEST_F(RoomBuilding, TheHeroIsPlacedByHisDoorTheArrivalTheCheckPointOrTheMiddle) {
    // F is the check point at (2, 1) and he revives one cell below it. S is the arrival at (3, 3),
    // and the door at (0, 3) puts him one cell inside. Either request outranks the stored side,
    // which is still Left in both rooms.
    constexpr auto kDrawing = "####\n#.F.\n#...\nD..S";
    const RoomLegend legend{.unit = {{'F', 127}}};
    store().setInt(key::kSpawnSide, toInt(Direction::Left));
    play(kDrawing, legend);
    EXPECT_EQ(heroCell(), (Cell{1, 3}));

    game().m_arriveAtSavePoint = true;
    startIn(kRoom);
    EXPECT_EQ(heroCell(), (Cell{3, 3}));

    game().m_reviveAtCheckPoint = true;
    startIn(kRoom);
    EXPECT_EQ(heroCell(), (Cell{2, 2}));

    // No door has this side, so the hero lands in the middle. That would fail if either request
    // flag had outlived its room.
    store().setInt(key::kSpawnSide, 77);
    startIn(kRoom);
    EXPECT_EQ(heroCell(), (Cell{8, 9})) << "and both requests have been used up";
}

TEST_F(RoomBuilding, EveryCodeOfBothLayersBuildsWithTheGamesOwnPictures) {
    for (int first = 1; first < 256; first += 16) {
        RoomLegend legend;
        for (int index = 0; index < 16; ++index) {
            legend.unit[static_cast<char>('a' + index)] = first + index;
            // Skips S, which the drawings use for the arrival place: index 14 becomes T and 15
            // becomes U.
            legend.deco[static_cast<char>('E' + index + (index >= 14))] = first + index;
        }
        play("\n.\n.\n.\nabcdefghijklmnop\n.\nEFGHIJKLMNOPQRTU", legend);
        const TileLayer* units = world().m_tileMap->childByTag<TileLayer>(1001);
        // Unit codes are wiped from the layer once they are built; 138 is the one that stays as a
        // tile.
        for (int x = 0; x < 16; ++x)
            EXPECT_EQ(units->tileAt({x, 3}), first + x == 138 ? 138 : 0);
    }
}

TEST_F(RoomBuilding, UnitsJoinTheirSidesColumnByColumn) {
    play("########\n#w#g#n#k\n########\n#r#h#s#.\n########\n#.@",
         {.unit = {{'w', 77}, {'r', 154}, {'g', 186}, {'h', 47}, {'n', 94}, {'s', 128}, {'k', 205}}});
    // Each column is read from top to bottom before the next one: wolf and rat share column 1,
    // goblin and giant franky column 3.
    EXPECT_THAT(namesOf(world().m_enemies), ElementsAre("wolf", "rat", "goblin", "giant franky"));
    EXPECT_THAT(namesOf(world().m_allies), ElementsAre("adin", "nurse"));
    EXPECT_THAT(namesOf(world().m_npcs), ElementsAre("hustle", "smith"));
    EXPECT_EQ(need("wolf")->scaleX(), 1);
    EXPECT_EQ(need("rat")->scaleX(), -1);
    EXPECT_THAT(need("hustle")->position(), IsAt(61, 205));
}

TEST_F(RoomBuilding, TheStoryDecidesWhoIsThereAndOpensThePass) {
    constexpr auto kDrawing = "#\n#.@.f.j\n#\n#\n#\n#.oooo.";
    const RoomLegend legend{.unit = {{'f', 107}, {'j', 110}}, .deco = {{'o', 92}}};
    play(kDrawing, legend, "0_2_0");
    EXPECT_THAT(namesOf(world().m_npcs), ElementsAre("fairy", "john"));
    EXPECT_TRUE(world().isWall({3, 5}));

    markQuestDone(story::kBlockedPass);
    markQuestDone(story::kFairysSecret);
    startIn("0_2_0");
    EXPECT_THAT(namesOf(world().m_npcs), ElementsAre("girl"));
    // The rocks stood in columns 2 to 5. The story clears three of them, and the one left at
    // column 5 has its centre at 5 * 16 + 8 = 88.
    EXPECT_FALSE(world().isWall({2, 5}) || world().isWall({3, 5}) || world().isWall({4, 5}));
    EXPECT_THAT(placesOf("rock.png"), ElementsAre(IsAt(88, 168)));
}

TEST_F(RoomBuilding, ScatterRepeatsWithinADay) {
    play("#\n#.@.****", {.deco = {{'*', 28}}});
    const auto flowers = placesOf("flower.png");
    // An hour later the scatter must be the same, so it cannot depend on the time of day or on how
    // often the room is entered.
    skip(3600);
    startIn(kRoom);
    EXPECT_EQ(placesOf("flower.png"), flowers);
    setDay(6);
    startIn(kRoom);
    EXPECT_NE(placesOf("flower.png"), flowers);
}

TEST_F(RoomBuilding, OneMarkerOfOneRoomIsTodaysEvilTreeUntilItIsFelled) {
    // 0_2_2 is listed twice and is therefore twice as likely to be drawn as each other room.
    constexpr auto kRooms =
        std::to_array({"0_2_0", "0_2_1", "0_2_2", "0_2_2", "0_2_3", "0_3_1", "0_3_2", "0_3_3", "0_4_2"});
    srand48(5);
    // These draws must match the game's in seed and in order, marker before room. Markers are
    // counted down the columns of the two rows below: marker 7 is column 3, row 2.
    const int marker = static_cast<int>(lrand48() % 20);
    const std::string_view todaysRoom = kRooms[lrand48() % 9];

    for (const std::string_view room : kRooms) {
        play("#.@\neeeeeeeeee\neeeeeeeeee", {.deco = {{'e', 88}}}, room);
        EXPECT_THAT(world().m_destructables, SizeIs(room == todaysRoom)) << room;
        EXPECT_EQ(world().isWall({marker / 2, 1 + marker % 2}), room == todaysRoom) << room;
    }
    store().setBool(key::dailyDone(0), true);
    startIn(todaysRoom);
    EXPECT_THAT(world().m_destructables, SizeIs(0));
}

TEST_F(RoomBuilding, ABrokenPotStaysInPieces) {
    play("#\n#.@.p", {.deco = {{'p', 90}}});
    EXPECT_TRUE(world().isWall({4, 1}));
    // The key is made from the room's number, so the broken pot is remembered for this room.
    store().setBool("KEY_POT_BROKEN_FORMAT_9_5_5", true);
    startIn(kRoom);
    EXPECT_FALSE(world().isWall({4, 1}));
    EXPECT_THAT(spritesOf("pot.png"), SizeIs(0));
    EXPECT_THAT(spritesOf("potPart3.png"), SizeIs(1));
}

TEST_F(RoomBuilding, MusicAndWeatherSuitThePlace) {
    const struct {
        const char *room, *drawing, *music;
        bool snow;
        int sunbeams;
    } places[] = {
        {"8_0_0", "#.@.s", "zorpvale_town_bgm.wav", true, 30},
        {"8_0_1", "#.@", "zorpvale_field_bgm.wav", true, 0},
        {"9_0_0", "#.@.s", "zorpvale_dungeon_bgm.wav", false, 0},
    };
    for (const auto& place : places) {
        SCOPED_TRACE(place.room);
        play(place.drawing, {.unit = {{'s', 128}}}, place.room);
        wait(1);
        EXPECT_THAT(sounds(), Contains(place.music));
        EXPECT_EQ(!spritesOf("snowFlake0.png").empty(), place.snow);
        EXPECT_EQ(std::ranges::count_if(findAll<Sprite>(),
                                        [](Sprite* s) { return s->picture().name == "sun.png"; }),
                  place.sunbeams);
    }
}

TEST_F(RoomBuilding, TheVillageHealsAndAsksForAReviewEveryFourthVisit) {
    m_options.addresses.storeUrl = "https://store.example/zorp";
    reopen();
    // The state counts quiet visits. At 1 the first visit passes and leaves 0; the second asks and
    // sets 3, so three quiet visits come before the next request.
    store().setInt(key::kReviewState, 1);
    store().setInt(key::kHealth, 10);
    play("#\n#.@", {}, room::kVillage);
    EXPECT_THAT(texts(), Contains(textOf("village hill started")));
    wait(5);
    EXPECT_EQ(hero().m_hp, 12);
    EXPECT_FALSE(isShown("diskTimer"));
    EXPECT_FALSE(game().getHudLayer()->m_abcDialog);

    startIn(room::kVillage);
    EXPECT_TRUE(game().getHudLayer()->m_abcDialog);
    EXPECT_EQ(store().getInt(key::kReviewState), 3);
}

TEST_F(RoomBuilding, WithoutAStorePageTheVillageNeverAsksForAReview) {
    store().setInt(key::kReviewState, 0);
    for (int visit = 0; visit < 5; ++visit) {
        startIn(room::kVillage);
        EXPECT_FALSE(game().getHudLayer()->m_abcDialog) << "visit " << visit;
    }
    EXPECT_EQ(store().getInt(key::kReviewState), 0) << "once there is a page, the next visit asks";
}

TEST_F(RoomBuilding, ANewHeroWalksUpToTheFairyAndLaterMeetsTheGirl) {
    constexpr auto kDrawing = "#\n#\n#\n#\n#\n#####.f.\n#####...\n#####...\n#####..........D";
    store().setBool(key::questDone(story::kOpening), false);
    play(kDrawing, {.unit = {{'f', 107}}}, room::kStart);
    // A key held during the opening walk must not disturb it. The hero starts beside the right
    // door at (232, 120) and still ends 128 to the left and 16 up.
    hold(Key::Right, 1);
    wait(1.58);
    EXPECT_THAT(hero().position(), IsAt(232 - 128, 120 + 16));
    EXPECT_TRUE(waitUntil([] { return game().getHudLayer()->m_eventId == story::kOpening; }));

    markQuestDone(story::kFairysSecret);
    startIn(room::kStart, 0);
    EXPECT_THAT(hero().position(), IsAt(88, 120));
    EXPECT_THAT(need("girl")->position(), IsAt(232, 120));
    EXPECT_TRUE(world().m_eventRunning);
    EXPECT_TRUE(waitUntil([] { return game().getHudLayer()->m_eventId == story::kSpring; }));
}

TEST_F(RoomBuilding, AHeroWhoComesBackByTheOtherDoorIsNotWalkedOffTheMap) {
    store().setBool(key::questDone(story::kOpening), false);
    // From the left door he starts at x = 24, and the walk of 128 to the left would end at -104.
    // The scene must therefore not start at all.
    store().setInt(key::kSpawnSide, toInt(Direction::Left));
    play("#\n#\n#..f\nD...", {.unit = {{'f', 107}}}, room::kStart);
    wait(3);
    EXPECT_EQ(heroCell(), (Cell{1, 3}));
    EXPECT_FALSE(world().m_eventRunning);
}

} // namespace
} // namespace zorp
