/*
 * Tests the driver's text commands by sending them to a game in the same process and comparing the
 * JSON that comes back. Most checks then look behind the answer, at the store, the clocks, the
 * input or the scene. Three times are told apart: the device's calendar in wallClock(), the
 * uptime, and the world's time, which the league may follow. Many tests first launch the game and
 * swap in an empty scene, so that nothing else reacts.
 */
#include "drive/Clocks.h"
#include "drive/Protocol.h"
#include "game/arena/ServerManager.h"
#include "game/arena/ServerProcess.h"
#include "game/core/Numbers.h"
#include "support/GameTest.h"

namespace zorp {
namespace {

using testing::HasSubstr;
using testing::StartsWith;

class DriverTest : public GameTest {
protected:
    std::string ask(std::string_view command) { return drive::answer(driver(), command); }
    // For commands that must succeed and return nothing more, since the whole answer is compared.
    // Those with a value go through ask().
    void order(std::string_view command) { EXPECT_EQ(ask(command), R"({"ok":true})") << command; }
    /// Until the league has told the game the time.
    void hearTheTime() {
        http().awaitAnswers(kServerPatience);
        // Receiving the answers is not enough: the game needs some frames to act on them.
        order("wait 0.1");
    }

    /// In place of the logo.
    Scene* emptyScene() {
        order("launch");
        director().replaceScene(make<Scene>());
        // Makes the replacement take effect now, so that runningScene() is the new scene and not
        // the logo. The director owns it, and callers just borrow the pointer.
        director().settle();
        return director().runningScene();
    }
};

TEST_F(DriverTest, TheJsonTypeOfAValueIsItsTypeInTheStore) {
    const std::pair<std::string, Store::Value> cases[] = {
        {"true", true},    {"-12", -12},
        {"3.0", 3.0},      {"1772741760.5", 1772741760.5},
        {R"("12")", "12"}, {R"("눈 \"a\"\n")", "눈 \"a\"\n"}};
    for (const auto& [json, value] : cases) {
        order(R"(set "a key" )" + json);
        EXPECT_EQ(store().get("a key"), value);
        // The value must come back in the form it was given: 3.0 stays a floating-point number and
        // does not turn into 3, and "12" stays text.
        EXPECT_EQ(ask(R"(get "a key")"), R"({"ok":true,"value":)" + json + "}");
    }
    // A word without quotes that is no other JSON value is stored as text, and the carriage return
    // at the end of the line is dropped.
    order("set room 0_2_2\r");
    EXPECT_EQ(ask("get room"), R"({"ok":true,"value":"0_2_2"})");
    EXPECT_EQ(ask("get absent"), R"({"ok":true,"value":null})");
    store().setFloat("volume", 0.1f);
    // Widened to a double, 0.1f is 0.10000000149011612, so the answer must use the short form that
    // a float needs.
    EXPECT_EQ(ask("get volume"), R"({"ok":true,"value":0.1})");
}

TEST_F(DriverTest, ABadCommandIsRefused) {
    // Without a launch there is no tree to describe. After it, a second launch is among the
    // commands refused.
    EXPECT_THAT(ask("tree"), StartsWith(R"({"ok":false)"));
    order("launch");
    for (const char* command :
         {"", "dance", "launch", "wait", "wait 1 2", "wait soon", "wait -1", "wait nan", "press F13",
          "set key null", "set key [1]", R"(get "open)", "touch 0 poke 1 2", "touch 0.5 down 1 2",
          "clock tomorrow", "clock 2026-02-30T00:00:00Z", "shot /no/such/folder/a.png", "\xff"})
        EXPECT_THAT(ask(command), StartsWith(R"({"ok":false,"error":")")) << command;
}

TEST_F(DriverTest, TheClockMovesOnlyWithFramesAndSkips) {
    order(R"(clock "2026-03-05T20:15:00Z")");
    emptyScene();
    // Exact equality shows that launching and swapping the scene took no time on this clock.
    EXPECT_EQ(wallClock().now(), 1772741700);
    const double uptime = uptimeClock().now();
    for (const char* command : {"wait 0.495", "skip 60", "press A", "tap 1 1", "down A", "up A"})
        order(command);
    // The wait of 0.495 is rounded up to 0.5, the skip adds exactly 60, and the four key and touch
    // commands add 0.08 between them.
    EXPECT_DOUBLE_EQ(wallClock().now(), 1772741700 + 0.5 + 60 + 0.08);
    EXPECT_NEAR(uptimeClock().now() - uptime, 0.5 + 60 + 0.08, 1e-6);
}

TEST_F(DriverTest, AShiftMovesTheDevicesCalendarAloneUntilTheNextClock) {
    order(R"(clock "2026-03-05T20:15:00Z")");
    emptyScene();
    const double uptime = uptimeClock().now();
    for (const char* command : {"shift 86400", "shift -172800.5", "skip 10"})
        order(command);
    // The shifts add up: 86400 - 172800.5 is -86400.5. The skip then moves the calendar, the world
    // and the uptime by 10 alike.
    EXPECT_DOUBLE_EQ(wallClock().now(), 1772741700 - 86400.5 + 10);
    EXPECT_DOUBLE_EQ(drive::worldTime(), 1772741700 + 10);
    EXPECT_NEAR(uptimeClock().now() - uptime, 10, 1e-6);

    // The calendar stops at its ends, and the world stays where it was.
    order("shift -1e12");
    EXPECT_EQ(wallClock().now(), 0);
    EXPECT_DOUBLE_EQ(drive::worldTime(), 1772741700 + 10);

    order(R"(clock "2026-03-05T20:15:00Z")");
    // Setting the clock gives exactly the stated time, without the 10 seconds skipped before.
    EXPECT_EQ(drive::worldTime(), 1772741700);
    for (const char* command : {"shift", "shift soon", "shift inf"})
        EXPECT_THAT(ask(command), StartsWith(R"({"ok":false,"error":")")) << command;
}

TEST_F(DriverTest, WithItsOwnLeagueAClockMovesTheWholeWorldAndAheadIsTimeThatPasses) {
    order(R"(clock "2026-03-05T20:15:00Z")");
    order("launch");
    hearTheTime();
    const double before = leagueClient().getCurrentTime();
    const double uptime = uptimeClock().now();

    // A day on: the league's day, 9 hours ahead of UTC, is the 7th.
    order(R"(clock "2026-03-06T20:15:00Z")");
    EXPECT_NEAR(uptimeClock().now() - uptime, kSecondsPerDay, 0.2);
    EXPECT_DOUBLE_EQ(drive::worldTime(), 1772741700 + kSecondsPerDay);
    order("wait 1");
    // The day that the clock jumped and the second waited both count as time passed for the
    // league.
    EXPECT_NEAR(leagueClient().getCurrentTime() - before, kSecondsPerDay + 1, 1);
    // 20:15 UTC on the 6th plus 9 hours is 05:15 on the 7th.
    EXPECT_EQ(leagueClient().getDate(), 20260307);

    // The uptime never goes back: the game keeps its time until the league tells it the earlier one.
    order(R"(clock "2026-03-05T20:15:00Z")");
    order("skip 60");
    EXPECT_DOUBLE_EQ(drive::worldTime(), 1772741700 + 60);
    // The world went back a day, but the game still counts 86400 + 1 + 60 seconds since the first
    // reading.
    EXPECT_NEAR(leagueClient().getCurrentTime() - before, kSecondsPerDay + 61, 1);
    restart();
    // The restarted game asks again and takes the league's earlier time, just the 60 skipped
    // seconds after the start.
    hearTheTime();
    EXPECT_NEAR(leagueClient().getCurrentTime() - before, 60, 1);
}

TEST_F(DriverTest, WithALeagueElsewhereAClockMovesTheDevicesCalendarAlone) {
    const TempFolder folder;
    // Declared after the folder, so it is destroyed before the folder that holds its database.
    const ServerProcess server(folder.path() / "league.db");
    server.setTime("2026-03-05T20:15:00Z");
    // Must be set before reopen(), so that the game talks to this server from its start.
    m_options.addresses.serverUrl = server.url();
    reopen();
    order(R"(clock "2026-03-05T20:15:00Z")");
    order("launch");
    hearTheTime();
    const double before = leagueClient().getCurrentTime();
    const double uptime = uptimeClock().now();

    for (const char* time : {"2026-03-06T20:15:00Z", "2026-03-01T08:00:00Z"}) {
        order(fmt::format(R"(clock "{}")", time));
        EXPECT_EQ(wallClock().now(), drive::parseTime(time));
        order("wait 1");
    }
    // Two clock commands moved the calendar forward and back by days, yet the uptime grew only by
    // the two waits of one second.
    EXPECT_NEAR(uptimeClock().now() - uptime, 2, 1e-6);
    EXPECT_NEAR(leagueClient().getCurrentTime() - before, 2, 1);
    EXPECT_EQ(leagueClient().getDate(), 20260306);

    // What the tests of a league call time that passes for the game.
    order("skip 600");
    // The skip's 600 seconds and the 2 waited before it make 602.
    EXPECT_NEAR(leagueClient().getCurrentTime() - before, 602, 1);
}

TEST_F(DriverTest, KeysAndTouchesReachTheScene) {
    Scene* scene = emptyScene();
    std::vector<Key> keys;
    std::string touches;
    input().listen(scene, KeyHandlers{.released = [&](Key key) { keys.push_back(key); }});
    input().listen(scene, AllTouchesHandler{[&](TouchPhase phase, const std::vector<Touch>& all) {
                       touches += fmt::format("{}:{}@{},{} ", toInt(phase), all[0].id, all[0].location.x,
                                              all[0].location.y);
                   }});
    for (const char* command :
         {"press Z", "press 9", R"(press "Left")", "down Escape", "up Escape", "down Tab", "tap 10 20.5",
          "touch 3 down 1 2", "touch 3 move 3 4", "touch 3 cancel 5 6"})
        order(command);
    // Only releases are recorded. Escape therefore appears once for its down and up, and Tab,
    // which is never let go, does not appear.
    EXPECT_THAT(keys, testing::ElementsAre(Key::Z, Key::Digit9, Key::Left, Key::Escape));
    // Each entry is phase:id@x,y. The phases read 0 for down, 1 for move, 2 for up and 3 for
    // cancel, and a tap is a down and an up of touch 0.
    EXPECT_EQ(touches, "0:0@10,20.5 2:0@10,20.5 0:3@1,2 1:3@3,4 3:3@5,6 ");
}

TEST_F(DriverTest, TheTreeDescribesEachNode) {
    Node* parent = emptyScene()->add<Node>();
    parent->setScale(2);
    // The stray byte at the end is not valid UTF-8, so the tree must leave it out to remain valid
    // JSON.
    auto* label = parent->addChild(make<Text>("눈\xEA", "", 20), -3);
    label->setName("lblSnow");
    label->setTag(7);
    label->setPosition({100, 50.5f});
    label->setArea({40, 20});
    label->setVisible(false);
    parent->add<LoadingBar>("258_gray_rect.png")->setPercent(25);

    const std::string tree = ask("tree");
    EXPECT_THAT(tree, StartsWith(R"({"ok":true,"root":{"type":"Scene",)"));
    // x and y are relative to the parent, but the box is in the scene's coordinates. The parent's
    // scale of 2 takes the position to 200, 101 and the size to 80 by 40. Centred there, the box
    // starts at 160, 81.
    EXPECT_THAT(
        tree,
        HasSubstr(R"({"type":"Text","name":"lblSnow","tag":7,"z":-3,"x":100.0,"y":50.5,"visible":false,)"
                  R"("box":[160.0,81.0,80.0,40.0],"opacity":255,"text":"눈","children":[]})"));
    EXPECT_THAT(tree, HasSubstr(R"("frame":"258_gray_rect.png","percent":25.0)"));
}

TEST_F(DriverTest, SoundsAreListedOnceAndMissingNamesForGood) {
    emptyScene();
    audio().playEffect("coin.wav", 1);
    audio().playEffect("absent.wav", 1);
    expectMissing("absent.wav");
    EXPECT_EQ(ask("sounds"), R"({"ok":true,"files":["coin.wav"]})");
    // Asking for the sounds empties their list, so the second answer has none. The missing names
    // stay, however often they are asked for.
    EXPECT_EQ(ask("sounds"), R"({"ok":true,"files":[]})");
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(ask("missing"), R"({"ok":true,"names":["absent.wav"]})");
}

TEST_F(DriverTest, AShotFillsTheWindowAtAnySize) {
    const TempFolder folder;
    const std::string file = folder.path() / "logo.png";
    // The second window is narrower in proportion than the first and the third is wider, so bars
    // at the sides and at the top or bottom would both show up.
    for (const Size size : {Size{750, 1334}, Size{1080, 2400}, Size{1536, 2048}}) {
        m_options.window = size;
        reopen();
        emptyScene()->add<ColorLayer>(kWhite);
        order(fmt::format(R"(shot "{}")", file));

        const Bitmap picture = required(decodePng(required(readFile(file), file)), "the shot");
        EXPECT_EQ(Size(picture.width, picture.height), size);
        // A single pixel that the white layer does not cover makes the counts differ.
        EXPECT_EQ(std::ranges::count(picture.pixels, kWhite), std::ssize(picture.pixels));
    }
}

} // namespace
} // namespace zorp
