#pragma once

#include "drive/Clocks.h"
#include "drive/Driver.h"
#include "game/core/Types.h"
#include "support/ConsoleKeys.h"
#include "support/Required.h"
#include "support/TempFolder.h"
#include "support/TinyRoom.h"

#include <gmock/gmock.h>

namespace zorp {

/// Plays the real game on a fresh save, with a fixed clock and so a fixed seed. `store()` and the engine's
/// other services work from the test's first line. A test fails when the game reports anything missing.
class GameTest : public testing::Test {
protected:
    static constexpr auto kStartTime = "2026-03-05T03:00:00Z";
    static constexpr double kCurtainSeconds = 1.1;
    static constexpr double kFrame = drive::kFrameSeconds;
    /// A busy machine may need longer for the server's answers than the driver would wait.
    static constexpr std::chrono::seconds kServerPatience{10};
    /// More than any monster can take.
    static constexpr int kDeadlyBlow = 1000000;

    GameTest();
    void TearDown() override;

    // Starting

    /// To the logo.
    void launch() { driver().launch(); }
    /// Launches, unless that has been done, and goes straight to a play scene in that room, with the server's
    /// time received. Then it waits, by default until the curtain has gone.
    void startIn(std::string_view room, double seconds = kCurtainSeconds);
    /// Quits and starts the program again with `m_options`, on the same save and clock, not yet launched.
    void reopen();
    /// `reopen`, then `launch`.
    void restart();

    // Files that hide the game's own

    void writeAsset(const std::string& name, std::string_view bytes) { m_overlay.write(name, bytes); }
    /// A room of the test's own (see `tinyRoomTmx`). An id that ends in ".tmx" is a map's whole file name.
    void writeRoom(std::string_view id, std::string_view drawing, const RoomLegend& legend = {});

    // Time

    void wait(double seconds) { driver().wait(seconds); }
    /// Runs frames until the condition holds; false when it still does not after that long.
    bool waitUntil(const std::function<bool()>& condition, double seconds = 10);
    /// These run no frame. As the driver's `clock`: the device's calendar and the game's own league, a move
    /// forward being time that passes; with a league elsewhere, the device's calendar alone.
    void setClock(const std::string& time) { driver().setClock(drive::parseTime(time)); }
    /// Time passes, for the device and the world alike.
    static void skip(double seconds) { drive::passTime(seconds); }
    /// As the player does in the device's settings: only the device's calendar clock moves, by that much
    /// either way, and no time passes.
    static void moveDeviceClock(double seconds) { drive::moveDeviceClock(seconds); }

    // Input

    static void down(Key key) { input().keyDown(key); }
    static void up(Key key) { input().keyUp(key); }
    /// Down, one frame, up, one frame.
    void press(Key key, int times = 1);
    /// Down, that long, up, one frame.
    void hold(Key key, double seconds);
    static void touch(TouchPhase phase, Vec2 point, int finger = 0) { input().touch(phase, {finger, point}); }
    void tap(Vec2 point) { driver().tap(point); }
    /// At the node's centre.
    void tap(const Node* node);
    void tap(std::string_view name) { tap(need(name)); }

    // Looking

    /// Every T in the running scene and the overlay, or under `root`, back to front.
    template <class T = Node>
    static std::vector<T*> findAll(Node* root = nullptr) {
        std::vector<T*> found;
        for (Node* node : nodesUnder(root)) {
            if (auto* match = dynamic_cast<T*>(node))
                found.push_back(match);
        }
        return found;
    }
    /// The frontmost T of that name, a shown one before any hidden one; null when there is none.
    template <class T = Node>
    static T* find(std::string_view name, Node* root = nullptr) {
        T* best = nullptr;
        for (T* node : findAll<T>(root)) {
            if (node->name() == name && (!best || node->isShown() || !best->isShown()))
                best = node;
        }
        return best;
    }
    /// Like `find`, but it ends the test when there is none.
    template <class T = Node>
    static T* need(std::string_view name, Node* root = nullptr) {
        if (T* node = find<T>(name, root))
            return node;
        throw std::runtime_error(fmt::format("there is no node named \"{}\" of the type asked for", name));
    }
    static bool isShown(std::string_view name);
    static std::string labelText(std::string_view name) { return need<Label>(name)->text(); }
    /// Of every label that is shown and not empty.
    static std::vector<std::string> texts(Node* root = nullptr);

    /// The sound files started since the last call.
    std::vector<std::string> sounds() { return driver().takeSounds(); }
    /// The addresses opened since the last call.
    std::vector<std::string> links() { return driver().takeLinks(); }
    /// Draws the frame to NAME.png in the folder $ZORP_SHOTS. Without that variable it does nothing.
    void shot(const std::string& name);

    /// The test fails unless that name, too, is reported missing.
    void expectMissing(const std::string& name) { m_expectedMissing.insert(name); }

    /// Throws between a failed `reopen` and the end of the test.
    drive::Driver& driver() {
        if (!m_driver)
            throw std::runtime_error("the game did not start again");
        return *m_driver;
    }

    /// For the next `reopen` or `restart`.
    desktop::Options m_options;

private:
    static std::vector<Node*> nodesUnder(Node* root);
    void quit();

    TempFolder m_save;
    TempFolder m_overlay;
    std::optional<drive::Driver> m_driver;
    std::set<std::string> m_missing;
    std::set<std::string> m_expectedMissing;
};

} // namespace zorp
