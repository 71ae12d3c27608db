// What the game's heaviest moments cost: the busiest frame of a fight and walking into the next room, and
// what an ordinary frame in the village costs from its step to its last draw call.

#include "Clocks.h"
#include "Scenes.h"
#include "drive/Driver.h"
#include "support/TempFolder.h"

#include <benchmark/benchmark.h>

#include <thread>

namespace {

using namespace bench;
using namespace zorp;

/// The real game on a fresh save, past the opening walk.
class Play {
public:
    Play() : m_driver({.saveFolder = m_save.path()}) {
        writeSeasonedHero();
        m_driver.launch();
        m_driver.step();
    }

    HelloWorld& enter(std::string_view room) {
        HelloWorld& world = enterRoom(room);
        m_driver.step();
        return world;
    }

    drive::Driver* operator->() { return &m_driver; }

private:
    TempFolder m_save;
    drive::Driver m_driver;
};

double secondsOf(const std::function<void()>& work) {
    const double start = threadSeconds();
    work();
    return threadSeconds() - start;
}

/// Meteors falling, three pets, and a 36-shot volley going into the dragon. The time is that of the dearest
/// step of the volley's flight.
void busiestStep(benchmark::State& state) {
    Play play;
    for ([[maybe_unused]] auto iteration : state) {
        HelloWorld& world = play.enter(kRedDragonsLair);
        faceTheDragon(world);
        play->press(Key::Up);
        play->wait(16);
        input().keyDown(Key::J);
        play->wait(3);
        input().keyUp(Key::J);
        if (world.m_playerShots.size() < 36 || !world.m_batchNode->child("meteor")) {
            state.SkipWithError("the scene is not as busy as it should be");
            break;
        }
        double dearest = 0;
        for (int step = 0; step < 25; ++step)
            dearest = std::max(dearest, secondsOf([&] { play->step(); }));
        state.SetIterationTime(dearest);
    }
}

/// The hero standing in the village with his pets, as in the tour: one step, and the frame drawn and handed
/// to OpenGL. Between frames the threads that stand in for a GPU finish the picture, as they do in the game's
/// 20 ms, and leave this thread's cores to it. The time is the median of this thread's CPU over half a
/// second.
void villageFrame(benchmark::State& state) {
    constexpr int kFrames = 25;
    constexpr std::chrono::milliseconds kFrameInterval{20};
    Play play;
    play.enter(room::kVillage);
    play->wait(1);
    std::vector<double> frames(kFrames);
    for ([[maybe_unused]] auto iteration : state) {
        for (double& frame : frames) {
            frame = secondsOf([&] {
                play->step();
                play->screen().draw();
            });
            std::this_thread::sleep_for(kFrameInterval);
        }
        std::ranges::nth_element(frames, frames.begin() + kFrames / 2);
        state.SetIterationTime(frames[kFrames / 2]);
    }
}

/// From the door to the end of the next room's first frame: tables, map and HUD, and the old scene freed.
void roomChange(benchmark::State& state, const char* from, Direction door) {
    Play play;
    for ([[maybe_unused]] auto iteration : state) {
        HelloWorld& world = play.enter(from);
        const auto exit = std::ranges::find(world.m_doors, toInt(door), [](Sprite* s) { return s->tag(); });
        if (exit == world.m_doors.end()) {
            state.SkipWithError("the room has no such door");
            break;
        }
        state.SetIterationTime(secondsOf([&] {
            world.exitMap(*exit);
            play->step();
            play->step();
        }));
    }
}

BENCHMARK(busiestStep)->UseManualTime()->Iterations(30)->Unit(benchmark::kMicrosecond);
BENCHMARK(villageFrame)->UseManualTime()->Iterations(20)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(roomChange, intoTheVillage, "0_3_2", Direction::Left)
    ->UseManualTime()
    ->Iterations(100)
    ->Unit(benchmark::kMillisecond);

} // namespace
