// What the game's two heaviest moments cost: the busiest frame of a fight, and walking into the next room.

#include "Clocks.h"
#include "Scenes.h"
#include "drive/Driver.h"
#include "support/TempFolder.h"

#include <benchmark/benchmark.h>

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
BENCHMARK_CAPTURE(roomChange, intoTheVillage, "0_3_2", Direction::Left)
    ->UseManualTime()
    ->Iterations(100)
    ->Unit(benchmark::kMillisecond);

} // namespace
