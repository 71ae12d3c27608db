/*
 * Measures the game's window against the bare program's and prints a row for each comparison.
 * Launches are timed first, in short runs of their own. Then `watch` keeps a program open until
 * its frames suffice and returns a `Run`: two tours of the game, one in each language, and one of
 * the bare program. The two tours are merged, and the compare functions work on these runs without
 * starting anything more.
 */
#include "Table.h"
#include "Watched.h"
#include "support/TempFolder.h"

#include <fmt/format.h>

#include <algorithm>
#include <functional>

namespace bench {
namespace {

// An odd number, so that the median is a launch that really happened.
constexpr int kLaunches = 15;
// About six seconds at 50 frames a second.
constexpr int kBareFrames = 300;

constexpr double kFirstFrameRatio = 1.15;
constexpr double kExtraMebibytes = 30;
constexpr double kVillageRatio = 3;
constexpr int kDrawCalls = 40;
// In seconds: the whole interval between two frames at 50 Hz.
constexpr double kLongestFrame = 0.020;
/// Less than this share of a core counts as none.
constexpr double kIdle = 0.0001;

using Print = void (*)(const Row&);
using Frames = std::vector<Frame>;

/// All that is measured of a program that stays open.
struct Run {
    // Without the very first, which `watch` drops.
    Frames frames;
    double peakMebibytes = 0;
    double cpuWhileHidden = 0;
};

// Fewer decimals for longer times: 0.00432 gives "4.32 ms", 0.0184 gives "18.4 ms" and 0.512 gives
// "512 ms".
std::string milliseconds(double seconds) {
    return fmt::format("{:.{}f} ms", seconds * 1000, seconds < 0.01 ? 2 : seconds < 0.1 ? 1 : 0);
}

// Takes a copy, because it sorts. Of 15 values it gives the eighth, of an even number the upper of
// the middle two, and with none `at` throws.
double median(std::vector<double> values) {
    std::ranges::sort(values);
    return values.at(values.size() / 2);
}

double median(const Frames& frames, double Frame::*measure) {
    std::vector<double> values;
    for (const Frame& frame : frames)
        values.push_back(frame.*measure);
    return median(values);
}

// Throws rather than return nothing, so callers may take a maximum of the result, which needs at
// least one frame.
Frames ofKind(Frames frames, std::string_view kind) {
    std::erase_if(frames, [&](const Frame& frame) { return frame.kind != kind; });
    if (frames.empty())
        throw std::runtime_error(fmt::format("the tour has no \"{}\"", kind));
    return frames;
}

// The window has the size of the bare program's picture, so both fill equally many pixels.
std::vector<std::string> command(const char* program, const TempFolder& save, const char* language = "en") {
    return {program, "--window", "750x1334", "--save-dir", save.path(), "--language", language};
}

Run watch(std::vector<std::string> command, const std::function<bool(const Frames&)>& isOver) {
    Watched program(std::move(command));
    // The first frame's work is the whole launch, which has a row of its own.
    program.nextFrame();
    Frames frames;
    // A frame is read before each question, so `isOver` may rely on `frames.back()`.
    do
        frames.push_back(program.nextFrame());
    while (!isOver(frames));
    // Braces evaluate from left to right. The CPU has to come last, since measuring it hides the
    // window for good.
    return {frames, program.peakMebibytes(), program.cpuWhileHidden()};
}

Run tour(const char* language) {
    const TempFolder save;
    // With the pages that a player's build may have, the village asks for a review and the menu offers the
    // community, as they would then.
    std::vector<std::string> tourCommand = command(ZORP_TOUR_PROGRAM, save, language);
    tourCommand.insert(tourCommand.end(), {"--store-url", "https://zorpvale.example/store", "--community-url",
                                           "https://zorpvale.example/community"});
    // The tour stays at its last stop, so the first frame of kind "end" is enough to finish.
    Run run = watch(std::move(tourCommand), [](const Frames& frames) { return frames.back().kind == "end"; });
    // Tells the two tours apart once `together` has merged them, as in "menu, en".
    for (Frame& frame : run.frames)
        frame.name += fmt::format(", {}", language);
    return run;
}

// The tours ran one after the other, so their peaks are compared and not added.
Run together(Run one, const Run& other) {
    one.frames.insert(one.frames.end(), other.frames.begin(), other.frames.end());
    return {one.frames, std::max(one.peakMebibytes, other.peakMebibytes),
            std::max(one.cpuWhileHidden, other.cpuWhileHidden)};
}

/// The two take turns, so that whatever else the machine does weighs on both.
void compareLaunches(Print print) {
    const TempFolder save;
    std::vector<double> games;
    std::vector<double> bares;
    for (int launch = 0; launch < kLaunches; ++launch) {
        // The temporary is destroyed at the end of its statement, so the game has been ended
        // before the bare program starts. All launches of the game share one save folder.
        games.push_back(Watched(command(ZORP_GAME_PROGRAM, save)).nextFrame().shownAt);
        bares.push_back(Watched({ZORP_BARE_PROGRAM}).nextFrame().shownAt);
    }
    // Medians, so that one slow launch does not decide: 220 ms against 200 ms is 1.10x, within the
    // limit.
    const double ratio = median(games) / median(bares);
    print({"First frame", fmt::format("{} ({:.2f}x)", milliseconds(median(games)), ratio),
           milliseconds(median(bares)), fmt::format("{}x", kFirstFrameRatio), ratio <= kFirstFrameRatio});
}

void compareMemory(Print print, const Run& game, const Run& bare) {
    // May be negative, hence the sign in the printed figure: 182.5 MiB beside 160.0 gives +22.5.
    const double extra = game.peakMebibytes - bare.peakMebibytes;
    print({"Peak memory", fmt::format("{:.1f} MiB ({:+.1f})", game.peakMebibytes, extra),
           fmt::format("{:.1f} MiB", bare.peakMebibytes), fmt::format("+{} MiB", kExtraMebibytes),
           extra <= kExtraMebibytes});
}

void compareVillageFrames(Print print, const Frames& village, const Frames& bare) {
    // The median over both languages and all the village stops, standing and walking alike.
    const double cpu = median(village, &Frame::cpu);
    const double ratio = cpu / median(bare, &Frame::cpu);
    print({"Village frame, main-thread CPU", fmt::format("{} ({:.2f}x)", milliseconds(cpu), ratio),
           milliseconds(median(bare, &Frame::cpu)), fmt::format("{}x", kVillageRatio),
           ratio <= kVillageRatio});
    // Without a target the row is only for information and gets no verdict.
    print({"Village frame, until it is shown", milliseconds(median(village, &Frame::duration)),
           milliseconds(median(bare, &Frame::duration))});
}

void compareDrawCalls(Print print, const char* figure, const Frames& game, const Frames& bare) {
    // The row names the stop with the most calls. Any frame of the bare program would do beside
    // it, since each makes the same two calls, a clear and a copy.
    const Frame most = std::ranges::max(game, {}, &Frame::drawCalls);
    print({figure, fmt::format("{} ({})", most.drawCalls, most.name), std::to_string(bare.back().drawCalls),
           std::to_string(kDrawCalls), most.drawCalls <= kDrawCalls});
}

void compareWorstFrames(Print print, const Frames& game, const Frames& bare) {
    // These words must match the kinds that the tour prints, or `ofKind` throws. "village" is
    // missing because its frames have rows of their own.
    constexpr std::pair<const char*, const char*> kKinds[] = {
        {"room", "entering a room"},
        {"screen", "first opening of a screen"},
        {"music", "change of music"},
        {"play", "opening and dragon fight"},
    };
    const double bareWorst = std::ranges::max(bare, {}, &Frame::cpu).cpu;
    for (const auto& [kind, title] : kKinds) {
        // `max` returns a copy of the frame, so it outlives the filtered list, which is gone after
        // this line.
        const Frame worst = std::ranges::max(ofKind(game, kind), {}, &Frame::cpu);
        print({fmt::format("Worst frame, {}", title),
               fmt::format("{} ({})", milliseconds(worst.cpu), worst.name), milliseconds(bareWorst),
               milliseconds(kLongestFrame), worst.cpu <= kLongestFrame});
    }
    // Over every kind of stop, and with the waiting for the driver, which the CPU rows above leave
    // out.
    const Frame slowest = std::ranges::max(game, {}, &Frame::duration);
    print({"Worst frame, until it is shown",
           fmt::format("{} ({})", milliseconds(slowest.duration), slowest.name),
           milliseconds(std::ranges::max(bare, {}, &Frame::duration).duration)});
}

// Below `kIdle` means less than 0.3 ms of CPU in the 3 s watched.
void compareIdling(Print print, const Run& game, const Run& bare) {
    const auto percent = [](double share) { return fmt::format("{:.2f}%", share * 100); };
    print({"CPU while minimised", percent(game.cpuWhileHidden), percent(bare.cpuWhileHidden), "none",
           game.cpuWhileHidden < kIdle});
}

} // namespace

void measureWindows(Print print) {
    compareLaunches(print);

    const Run english = tour("en");
    // The bare program never ends by itself, so a count of frames ends its run.
    const Run bare =
        watch({ZORP_BARE_PROGRAM}, [](const Frames& frames) { return frames.size() == kBareFrames; });
    const Run game = together(english, tour("ko"));
    // Filtered after the merge, so that the village of both languages counts.
    const Frames village = ofKind(game.frames, "village");

    compareMemory(print, game, bare);
    compareVillageFrames(print, village, bare.frames);
    compareDrawCalls(print, "Draw calls, village", village, bare.frames);
    compareDrawCalls(print, "Draw calls, most anywhere", game.frames, bare.frames);
    compareWorstFrames(print, game.frames, bare.frames);
    compareIdling(print, game, bare);
}

} // namespace bench
