/*
 * Checks that long play does not make the number of live objects or the heap grow. Each test hands
 * expectFlat() a short warm-up and a long run of the same activity, which must end in the same
 * place for the two readings to compare.
 */
#include "Checks.h"
#include "Saves.h"
#include "game/core/Progress.h"
#include "game/core/SaveKeys.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>
#include <malloc.h>

#ifdef __SANITIZE_ADDRESS__
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace zorp::monkey {
namespace {

double heapBytes() {
#ifdef __SANITIZE_ADDRESS__
    return static_cast<double>(__sanitizer_get_current_allocated_bytes());
#else
    // Blocks inside the arenas are in the first figure, and large ones that malloc maps on their
    // own are in the second.
    return static_cast<double>(mallinfo2().uordblks + mallinfo2().hblkhd);
#endif
}

class LeakTest : public testing::Test {
protected:
    LeakTest() {
        markQuestDone(story::kOpening);
        store().setInt(key::kReviewState, -1);
        goTo(room::kVillage);
    }

    void goTo(std::string_view room) {
        store().setString(key::kSavePoint, room);
        // At the logo there is no HUD to change the scene, so the first visit enters directly.
        hud() ? hud()->showBIAndReplaceScene() : Handheld::enter();
        m_handheld.run(3);
        checkDrawing();
    }

    /// The first run fills the caches. Snowflakes and sunbeams come and go, hence the margin.
    void expectFlat(const std::function<void()>& warmUp, const std::function<void()>& play) {
        // One object lost per room change would make 1000, far over 40. On the heap, 132 bytes per
        // change are enough to fail.
        constexpr double kNodeMargin = 40, kHeapMargin = 128 * 1024;
        const auto measure = [] {
            store().waitUntilSaved();
            return std::pair(static_cast<double>(Object::liveCount()), heapBytes());
        };
        warmUp();
        const auto [nodesBefore, heapBefore] = measure();
        play();
        const auto [nodes, heap] = measure();
        fmt::print("{} objects and {} bytes, then {} and {}\n", nodesBefore, heapBefore, nodes, heap);
        EXPECT_LE(nodes, nodesBefore + kNodeMargin);
        EXPECT_LE(heap, heapBefore + kHeapMargin);
    }

    // Declared before the handheld, so that the folder exists when the game starts and outlives
    // it.
    TempFolder m_folder;
    Handheld m_handheld{m_folder.path()};
};

TEST_F(LeakTest, AThousandRoomChangesLeaveNothingBehind) {
    const std::vector<RoomId> rooms = allRooms();
    const auto travel = [&](std::size_t changes) {
        for (std::size_t change = 0; change < changes; ++change)
            goTo(rooms[change % rooms.size()].text());
        // Ends each trip in the village, so that both readings are taken in the same room.
        goTo(room::kVillage);
    };
    expectFlat([&] { travel(rooms.size()); }, [&] { travel(1000); });
}

TEST_F(LeakTest, TenIdleMinutesInTheVillageLeaveNothingBehind) {
    const auto idle = [this](int minutes) {
        for (int second = 0; second < minutes * kSecondsPerMinute; ++second) {
            m_handheld.run(kFramesPerSecond);
            checkDrawing();
        }
    };
    expectFlat([&] { idle(1); }, [&] { idle(10); });
}

} // namespace
} // namespace zorp::monkey
