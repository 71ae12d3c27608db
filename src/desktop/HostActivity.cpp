/*
 * Answers the game's calls to its host, each installed under a method name and a JNI signature.
 * The player's identity is worked out once, at installation, and later calls get the same stored
 * values, while the other methods act on the director when called.
 */
#include "desktop/HostActivity.h"

#include "desktop/Cards.h"
#include "game/core/HostBridge.h"
#include "server/Names.h"

#include <fstream>
#include <random>

namespace desktop {
using namespace engine;
namespace {

constexpr std::size_t kIdDigits = 32;

bool isPlayerId(const std::string& text) {
    return text.size() == kIdDigits && text.find_first_not_of("0123456789abcdef") == std::string::npos;
}

// A missing, unreadable or malformed file leaves an id that fails the check, and a new one then
// overwrites it.
std::string loadOrCreatePlayerId(const std::filesystem::path& file) {
    std::string id;
    std::ifstream{file} >> id;
    if (isPlayerId(id))
        return id;

    // Each number is padded to eight hex digits (31 becomes 0000001f), so four give the 32 that
    // isPlayerId demands.
    std::random_device random;
    id = fmt::format("{:08x}{:08x}{:08x}{:08x}", random(), random(), random(), random());
    // The flush in endl makes a failed write show in the stream's state before it is tested.
    if (!(std::ofstream(file) << id << std::endl))
        log::warning("cannot write {}, so the league will not know this player next time", file.string());
    return id;
}

Host::Method answer(HostValue value) {
    return [value = std::move(value)](const HostValue&) { return value; };
}

/// As every list shows it.
std::string nameInLeague(const std::string& given) {
    std::string name = server::nameForLists(given);
    if (name != given)
        log::warning("the league knows you as \"{}\"", name);
    return name;
}

} // namespace

void installHostActivity(const Options& options) {
    constexpr auto kGivesText = "()Ljava/lang/String;";
    host().language = options.language;
    host().install("isGPGSupported", "()Z", answer(true));
    host().install("getPlayerID", kGivesText, answer(loadOrCreatePlayerId(options.saveFolder / "player-id")));
    host().install("getPlayerName", kGivesText, answer(nameInLeague(options.playerName)));
    host().install("showUnityAds", "()V", [](const HostValue&) {
        director().setOverlay(make<VideoCard>(zorp::onVideoDone));
        return HostValue{};
    });
    host().install("exitGame", "()V", [](const HostValue&) {
        director().quit();
        return HostValue{};
    });
}

} // namespace desktop
