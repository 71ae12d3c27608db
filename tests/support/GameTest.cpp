/*
 * Drives the game for the tests through one `Driver`, which `quit` destroys and `reopen` builds
 * again from the same options. The save and overlay folders belong to the fixture, so they outlast
 * each driver. Names reported missing are gathered from each driver before it goes and are
 * compared once, in `TearDown`.
 */
#include "support/GameTest.h"

#include "game/core/SaveKeys.h"
#include "game/stage/HelloWorld.h"

namespace zorp {
namespace {

// A parent comes before its children and siblings keep their order, which is the back-to-front
// order that `find` relies on.
void collect(Node* node, std::vector<Node*>& nodes) {
    if (!node)
        return;
    nodes.push_back(node);
    for (Node* child : node->children())
        collect(child, nodes);
}

} // namespace

GameTest::GameTest() {
    m_options.saveFolder = m_save.path();
    // The overlay goes first in the list, so that a test's files hide the game's own.
    m_options.assetFolders.insert(m_options.assetFolders.begin(), m_overlay.path());
    m_driver.emplace(m_options);
    setClock(kStartTime);
}

void GameTest::TearDown() {
    // Must come before the comparison, since it collects the last driver's names. An expected name
    // that was never reported fails the test too.
    quit();
    EXPECT_EQ(m_missing, m_expectedMissing) << "These are the assets and texts that were reported missing.";
}

void GameTest::quit() {
    if (m_driver)
        m_missing.insert(files().missing().begin(), files().missing().end());
    m_driver.reset();
}

void GameTest::reopen() {
    // Read while the old driver still lives, then set on the new one.
    const double now = wallClock().now();
    quit();
    m_driver.emplace(m_options);
    wallClock().set(now);
}

void GameTest::restart() {
    reopen();
    launch();
}

void GameTest::startIn(std::string_view room, double seconds) {
    if (!driver().isLaunched()) {
        launch();
        http().awaitAnswers(kServerPatience);
        driver().step();
    }
    // Stored before the scene is made, so that play starts in this room.
    store().setString(key::kSavePoint, room);
    director().replaceScene(HelloWorld::scene(GameMode::Play, false));
    director().settle();
    wait(seconds);
}

void GameTest::writeRoom(std::string_view id, std::string_view drawing, const RoomLegend& legend) {
    // The id "12" gives stage12.tmx, while "cave.tmx" is kept as it is.
    writeAsset(id.ends_with(".tmx") ? std::string(id) : fmt::format("stage{}.tmx", id),
               tinyRoomTmx(drawing, legend));
    savePng(tinyRoomTiles(), m_overlay.path() / kTinyRoomTileset);
}

bool GameTest::waitUntil(const std::function<bool()>& condition, double seconds) {
    // Measured on the game's clock, not the machine's. A condition that already holds runs no
    // frame.
    const double deadline = wallClock().now() + seconds;
    while (!condition()) {
        if (wallClock().now() >= deadline)
            return false;
        driver().step();
    }
    return true;
}

void GameTest::press(Key key, int times) {
    for (int i = 0; i < times; ++i)
        driver().press(key);
}

void GameTest::hold(Key key, double seconds) {
    down(key);
    wait(seconds);
    up(key);
    // One more frame lets the game see the release.
    driver().step();
}

void GameTest::tap(const Node* node) {
    if (!node)
        throw std::runtime_error("there is no node to tap");
    tap(node->screenBox().centre());
}

std::vector<Node*> GameTest::nodesUnder(Node* root) {
    std::vector<Node*> nodes;
    collect(root ? root : director().runningScene(), nodes);
    // The overlay comes last because it lies in front of the scene.
    if (!root)
        collect(director().overlay(), nodes);
    return nodes;
}

bool GameTest::isShown(std::string_view name) {
    const Node* node = find(name);
    return node && node->isShown();
}

std::vector<std::string> GameTest::texts(Node* root) {
    std::vector<std::string> shown;
    for (const Label* label : findAll<Label>(root)) {
        if (label->isShown() && !label->text().empty())
            shown.push_back(label->text());
    }
    return shown;
}

void GameTest::shot(const std::string& name) {
    if (const char* folder = std::getenv("ZORP_SHOTS")) {
        std::filesystem::create_directories(folder);
        driver().shot(fmt::format("{}/{}.png", folder, name));
    }
}

} // namespace zorp
