/*
 * Runs the game without a player. The constructor and restart() build a driver and bring the
 * program to its logo, and run() then steps it frame by frame, with afterFrame called at the end
 * of each one. Key presses and taps go through the input and are followed by run(), so hooks see
 * these frames too.
 */
#include "Handheld.h"

namespace zorp::monkey {
namespace {

constexpr auto kStartTime = "2026-03-05T03:00:00Z";
/// A busy machine may need longer for the server's time than the driver would wait.
constexpr std::chrono::seconds kServerPatience{10};

void collect(Node* node, std::vector<Node*>& nodes) {
    nodes.push_back(node);
    for (Node* child : node->children())
        collect(child, nodes);
}

} // namespace

Handheld::Handheld(const std::filesystem::path& saveFolder, desktop::Options options)
    : m_options(std::move(options)) {
    m_options.saveFolder = saveFolder;
    restart();
}

void Handheld::restart() {
    // Both values are read before emplace() destroys the old driver. After it, a first start would
    // look like any other.
    const bool isFirst = !m_driver;
    const double now = isFirst ? drive::parseTime(kStartTime) : wallClock().now();
    m_notices.reset();
    m_driver.emplace(m_options);
    // Starting again leaves the device's clock where the player may have moved it.
    isFirst ? drive::setClock(now) : wallClock().set(now);
    m_driver->launch();
    m_notices.emplace();
    http().awaitAnswers(kServerPatience);
    // Goes past run(), so this frame is neither counted nor shown to afterFrame.
    m_driver->step();
}

void Handheld::enter(GameMode mode) {
    game().m_nextGameMode = mode;
    director().replaceScene(HelloWorld::scene(mode, false));
    director().settle();
}

void Handheld::run(int frames) {
    for (; frames > 0; --frames) {
        // restart() empties both before it fills them, so one stays empty if it throws halfway.
        if (!m_driver || !m_notices)
            throw std::runtime_error("the game did not start again");
        m_driver->step();
        m_driver->takeSounds();
        m_notices->update();
        ++m_frames;
        if (afterFrame)
            afterFrame();
    }
}

void Handheld::press(Key key, int frames) {
    input().keyDown(key);
    run(frames);
    input().keyUp(key);
    run();
}

void Handheld::tap(Vec2 point) {
    // Differs from the ids the monkey uses for its own fingers, 0 to 3.
    constexpr int kFinger = 9;
    input().touch(TouchPhase::Began, {kFinger, point});
    run();
    input().touch(TouchPhase::Ended, {kFinger, point});
    run();
}

std::vector<Node*> nodesUnder(Node* root) {
    std::vector<Node*> nodes;
    collect(root, nodes);
    return nodes;
}

int setting(const char* name, int fallback) {
    const char* text = std::getenv(name);
    return text ? toInt(text) : fallback;
}

} // namespace zorp::monkey
