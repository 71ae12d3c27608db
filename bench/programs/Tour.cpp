// The game in its real window and main loop, led through everything that could make a frame long. It takes
// the game's flags. Before each stop it prints "stop KIND NAME", and at the last one it stays until it is
// ended.

#include "Scenes.h"
#include "desktop/Game.h"
#include "engine/sdl/Window.h"
#include "game/arena/Colosseum.h"
#include "game/core/GameManager.h"
#include "game/hud/HudLayer.h"

#include <deque>

namespace {

using namespace zorp;
using bench::enterRoom;

// In frames, at 20 ms each.
constexpr int kSecond = 50;
/// Long enough for a screen to pop in.
constexpr int kScreenFrames = 25;
constexpr int kRoomFrames = 8;

// One entry of the route: `arrive` runs once, then the game goes on for `frames` frames in all.
// The kind is a view, so it has to be given a literal or other text that outlives the route.
struct Stop {
    std::string_view kind;
    std::string name;
    int frames;
    std::function<void()> arrive = [] {};
};
using Route = std::deque<Stop>;

// Looked up at each call, since stops are carried out long after the route is built.
HudLayer& hud() {
    return *game().getHudLayer();
}

void goTo(GameMode mode) {
    game().m_nextGameMode = mode;
    hud().letsReplaceScene();
}

void enterVillage() {
    enterRoom(room::kVillage);
}

/// Entering the village can ask for a review; a player answers it before walking about.
void dismissScreens() {
    // Repeats until no popup is left, so closing has to clear or replace the current one for this
    // to end.
    while (hud().m_currentPopup)
        hud().closePopup();
}

// Popups go first, then the weapons with indices 0 to 17 are added and saved.
void fillTheBag() {
    dismissScreens();
    for (int index = 0; index < 18; ++index)
        hud().m_inventory->addItem(game().getWorld()->getWeaponOfIndex(index), InventorySlotType::Single, 1);
    hud().m_inventory->saveData();
}

// Enters the village anew for two frames before each screen, so that none is opened on top of the
// one before. "menu" thus becomes a "room" stop and then a "screen" stop of 25 frames.
void addScreens(Route& route) {
    const std::pair<const char*, std::function<void(HudLayer&)>> screens[] = {
        {"menu", &HudLayer::showMenus},
        {"map", &HudLayer::showMap},
        {"settings", &HudLayer::showSetting},
        {"reset", &HudLayer::onResetClick},
        {"review", &HudLayer::showAskReview},
        {"bag", &HudLayer::showInventory},
        {"quest", &HudLayer::showQuest},
        {"quest done", &HudLayer::showQuestDoneAlert},
        {"travel", &HudLayer::showGoToNPC},
        {"daily quests", &HudLayer::showDailyQuest},
        {"smith", [](HudLayer& hud) { hud.showShopLayer("smith"); }},
        {"purchase",
         [](HudLayer& hud) { hud.showBuyLayer(nullptr, game().getWorld()->getWeaponOfIndex(1)); }},
        {"shop hub", &HudLayer::showCashShop},
        {"coin shop", &HudLayer::showCoinShop},
        {"potion shop", &HudLayer::showPotionShop},
        {"pet shop", &HudLayer::showPetShop},
        {"alchemist", &HudLayer::showAlchyShop},
        {"weapon picker", &HudLayer::showItemSelectFromInventory},
        {"exchange", &HudLayer::showSAMShop},
        {"insurance", &HudLayer::showPeterInsuranceShop},
        {"clinic", &HudLayer::showDoctorShop},
        {"arena panel", &HudLayer::showArena},
        {"league rewards", &HudLayer::showArenaInfo},
        {"league result", &HudLayer::showLeagueResult},
        {"death", &HudLayer::showDeadPopup},
    };
    for (const auto& [name, open] : screens) {
        route.push_back({"room", "the village again", 2, enterVillage});
        // Copies the function, because the array is gone by the time the stop is reached.
        route.push_back({"screen", name, kScreenFrames, [open = open] { open(hud()); }});
    }
    route.push_back({"room", "arena", 4 * kSecond, [] { goTo(GameMode::Arena); }});
    // Must follow the arena stop, whose world holds the colosseum asked for here.
    route.push_back(
        {"screen", "arena result", kSecond, [] { game().getWorld()->m_colosseum->showColosseumResult(); }});
}

void addRooms(Route& route) {
    constexpr int kMaps = 4;
    constexpr int kSide = 5;
    for (int cell = 0; cell < kMaps * kSide * kSide; ++cell) {
        // Splits the cell into map, row and column in base 5: cell 37 gives 1, 2, 2, as 37 = 1 *
        // 25 + 2 * 5 + 2.
        const std::string id = RoomId{cell / kSide / kSide, cell / kSide % kSide, cell % kSide}.text();
        // Not every cell has a room, so those without a stage file are passed over.
        if (files().find(fmt::format("stage{}.tmx", id)))
            route.push_back({"room", id, kRoomFrames, [id] { enterRoom(id); }});
    }
    route.push_back({"room", "afterlife", kSecond, [] { enterRoom(room::kAfterlife); }});
}

// The three stops only work in this order: the key goes down at the second and stays down for 150
// frames, and the third lets it go.
void addDragonFight(Route& route) {
    const auto meet = [] { bench::faceTheDragon(enterRoom(bench::kRedDragonsLair)); };
    route.push_back({"room", "the dragon's lair", kSecond, meet});
    route.push_back({"play", "charging", 3 * kSecond, [] { input().keyDown(Key::J); }});
    route.push_back({"play", "a volley at the dragon", 2 * kSecond, [] { input().keyUp(Key::J); }});
}

// The kinds are what the measuring side sorts frames by, so a kind renamed here must be renamed
// there too. The first stop has nothing to do on arrival, as the launch itself starts the opening.
Route wholeRoute() {
    Route route{
        {"play", "logo and opening", 6 * kSecond},
        {"room", "title", kSecond, [] { goTo(GameMode::Title); }},
        {"room", "the village", 2 * kSecond, enterVillage},
        {"village", "standing", 2 * kSecond, fillTheBag},
        {"village", "walking", 2 * kSecond, [] { input().keyDown(Key::Left); }},
        {"village", "stopping", 2 * kSecond, [] { input().keyUp(Key::Left); }},
    };
    // Played without leaving the village, so these frames show the price of the music alone and
    // not of a new room.
    for (const SoundId music : {SoundId::DungeonMusic, SoundId::FieldMusic, SoundId::TownMusic})
        route.push_back({"music", "in the village", kRoomFrames, [music] { playSound(music); }});
    addScreens(route);
    addRooms(route);
    addDragonFight(route);
    route.push_back({"room", "credits", 2 * kSecond, [] { goTo(GameMode::Credits); }});
    // So many frames last more than a year at 50 a second, so the route is not asked for a stop
    // after its last.
    route.push_back({"end", "", std::numeric_limits<int>::max(), enterVillage});
    return route;
}

} // namespace

int main(int argc, char** argv) {
    desktop::Options options;
    if (const auto status = desktop::readCommandLine(argc, argv, "A tour of Zorp Vale.", options))
        return *status;
    desktop::Game game(options, openSpeaker());
    Window window(game.app(), {});
    // After the game object exists and before the launch, so that the launch finds this hero in
    // the save.
    bench::writeSeasonedHero();
    game.launch();

    Route route = wholeRoute();
    int framesLeft = 0;
    return window.run([&] {
        // Starts at 0, so the first frame already takes a stop. A stop of 8 frames is set to 8 on
        // its first frame, and the ninth frame counts down to 0 and moves on.
        if (--framesLeft <= 0) {
            const Stop& stop = route.front();
            // Printed before the arrival, so that the frames it causes are counted to this stop.
            // The probe's flush after each picture sends this line along, ahead of the frame's
            // own.
            fmt::print("stop {} {}\n", stop.kind, stop.name);
            stop.arrive();
            framesLeft = stop.frames;
            // Only now, because `stop` refers to the element that this removes.
            route.pop_front();
        }
        game.step();
    });
}
