#include "ShopFixture.h"
#include "game/arena/ServerManager.h"

namespace zorp {
namespace {

using testing::AllOf;
using testing::Ge;
using testing::Le;

class Timers : public ShopFixture {
protected:
    /// The time left that a label shows after its own words, as "01:02:03" or "02:03"; -1 when it shows none.
    static int secondsShown(std::string_view name) {
        if (!isShown(name))
            return -1;
        const std::string text = labelText(name);
        const std::string_view line = std::string_view(text).substr(text.rfind('\n') + 1);
        const std::size_t first = line.find_first_of("0123456789");
        int seconds = 0;
        int fields = 0;
        for (std::size_t at = first; at != std::string_view::npos && at < line.size(); at += 3, ++fields) {
            if (at + 2 > line.size() || (at + 2 < line.size() && line[at + 2] != ':'))
                return -1;
            seconds = seconds * kSecondsPerMinute + toInt(line.substr(at, 2));
        }
        return fields >= 2 ? seconds : -1;
    }
};

TEST_F(Timers, MovingTheDevicesClockNeitherEndsNorLengthensAny) {
    writeRoom(room::kVillage, R"(
        ########
        #......#
        #..@...#
        #......#
        ########)");
    startWith("");
    const double now = leagueClient().getCurrentTime();
    const auto in = [now](int seconds) { return fmt::format("{:.0f}", now + seconds); };
    store().setString(key::kFreePotionTime, in(0));
    store().setString(key::kAlchemyWeapon, "sword");
    store().setString(key::kAlchemyStart, in(0));
    store().setString(key::kInsuranceEnd, in(2 * kSecondsPerHour));
    store().setDouble(key::kDiskUseTime, now);
    store().setBool(key::dailyDone(0), true);
    const int drawn = store().getInt(key::dailyTarget(1));
    const int toMidnight = leagueClient().secondsLeftToday();

    const struct {
        const char* timer;
        std::function<void()> open;
        const char* label;
        int left;
    } timers[] = {
        {"insurance", [] {}, "lblInsuranceTimeLeft", 2 * kSecondsPerHour},
        // The save disk heals again half an hour after it was used.
        {"save disk", [this] { startIn(room::kVillage); }, "diskTimer", kSecondsPerHour / 2},
        {"daily quests", [] { hud().showDailyQuest(); }, "lblTimeLeft", toMidnight},
        // Two swords become a hatchet in eleven minutes.
        {"alchemy", [this] { visit("alchy"); }, "lblDescription", 11 * kSecondsPerMinute},
        {"free potion", [this] { openFromHub(CashShopEntry::Potion); }, "lbl0", kSecondsPerHour},
    };
    for (const double days : {1.0, -2.0, 0.5}) {
        moveDeviceClock(days * kSecondsPerDay);
        startWith("");
        for (const auto& [timer, open, label, left] : timers) {
            SCOPED_TRACE(fmt::format("{} after a move of {} days", timer, days));
            open();
            wait(1);
            // Less than a minute of play has passed since they were set.
            EXPECT_THAT(secondsShown(label), AllOf(Le(left), Ge(left - kSecondsPerMinute)));
            press(kB);
        }
        EXPECT_EQ(savedBag(), "") << "the alchemist finished";
        EXPECT_TRUE(store().getBool(key::dailyDone(0))) << "the daily quests were drawn again";
        EXPECT_EQ(store().getInt(key::dailyTarget(1)), drawn);
    }
}

TEST_F(Timers, AStartAgainNeitherTakesBackNorAddsASecond) {
    // The game starts that far into a second of the world's, and reads the server's answer a frame later.
    const auto startAt = [this](double second) {
        skip(1 + second - std::fmod(wallClock().now(), 1));
        restart();
        startWith("");
    };
    // The device's uptime ticks its seconds wherever it started, not with the league's.
    for (const double uptimeSecond : {0.0, 0.3, 0.7, 0.99}) {
        for (const auto& [first, second] :
             {std::pair{0.0, 0.0}, {0.2, 0.8}, {0.8, 0.2}, {0.5, 0.99}, {0.99, 0.5}}) {
            SCOPED_TRACE(fmt::format("uptime at {}, world at {} then {} into their seconds", uptimeSecond,
                                     first, second));
            uptimeClock().set(std::floor(uptimeClock().now()) + uptimeSecond);
            startAt(first);
            const double before = leagueClient().getCurrentTime();
            const double worldBefore = std::floor(wallClock().now());
            startAt(second);
            EXPECT_EQ(leagueClient().getCurrentTime() - before, std::floor(wallClock().now()) - worldBefore);
        }
    }
}

} // namespace
} // namespace zorp
