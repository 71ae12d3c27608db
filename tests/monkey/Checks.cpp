/*
 * Checks the state of the running game after arbitrary input and throws with a description of the
 * situation when a rule is broken. checkScene, checkDrawing, checkAssets and checkBelongings only
 * look at the game, while checkNotStuck takes over the keys to prove that a player could go on. It
 * presses what gets the hero out of talks and screens, then has him walk and open the menu, and
 * last checks the exits and leftovers of a talk.
 */
#include "Checks.h"

#include "Paths.h"
#include "game/core/SaveKeys.h"
#include "support/BlindCanvas.h"

namespace zorp::monkey {
namespace {

/// Enough for the longest talk that cannot be skipped, and for a dead server to be waited out three times:
/// the trial steps may lead back into the arena's promoter.
constexpr int kPatienceFrames = 100 * kFramesPerSecond;
constexpr int kFramesBetweenPresses = 8;

std::string situation() {
    if (!world() || !world()->m_player)
        return "outside any room";
    // Callers may fail before a room exists, so the world and the hero are tested before anything
    // is read from them.
    const EnemyBase* hero = world()->m_player;
    return fmt::format("mode {}, room \"{}\", hero at ({}, {}) with {} HP, {} screens, event {}; "
                       "event running {}, paused {}, stage over {}, HUD busy {}, hero busy {}",
                       toInt(game().m_gameMode), world()->m_currentRoom, hero->x(), hero->y(), hero->m_hp,
                       hud()->m_popupStack.size(), hud()->m_eventId, world()->m_eventRunning,
                       world()->m_paused, world()->m_stageOver, hud()->m_isBusy, hero->m_busy);
}

void require(bool holds, std::string_view otherwise) {
    if (!holds)
        throw std::runtime_error(fmt::format("{} ({})", otherwise, situation()));
}

/// Finds what would be drawn at no place at all.
class PlaceCheckingCanvas : public BlindCanvas {
public:
    void drawQuads(Texture&, const Transform& transform, std::span<const Quad> quads, Blend,
                   Filter) override {
        if (!quads.empty())
            checkPlace(transform.apply(quads.front().target.centre()));
    }
    void fillTriangles(const Transform& transform, std::span<const Vec2> corners, Color) override {
        for (const Vec2 corner : corners)
            checkPlace(transform.apply(corner));
    }

private:
    // The sum is not finite as soon as either coordinate is NaN or infinite; opposite infinities
    // add up to NaN, so they are caught as well.
    static void checkPlace(Vec2 point) { require(std::isfinite(point.x + point.y), "drawn at no place"); }
};

bool seemsFree() {
    const bool playing = game().m_gameMode == GameMode::Play || game().m_gameMode == GameMode::Arena;
    return playing && world() && !director().isChangingScene() && !director().overlay() &&
           hud()->m_popupStack.empty() && !world()->m_eventRunning && !world()->m_stageOver;
}

/// The hero's own steps count, and not a blow that throws him back. A step may also lead into a character
/// or a door, so each attempt starts another way.
bool walks(Handheld& handheld, int attempt) {
    constexpr int kStrideFrames = 5;
    // A step may lead through a door and destroy the hero, so he is held weakly and tested after
    // the press before his position is read.
    const Weak<EnemyBase> hero = world()->m_player;
    // Tries each arrow once, beginning with the one that the attempt number selects, wrapped round
    // by the remainder.
    for (int turn = attempt; turn < attempt + std::ssize(kArrows); ++turn) {
        const auto way = static_cast<Direction>(turn % std::ssize(kArrows));
        const Vec2 before = hero->position();
        handheld.press(kArrows[toInt(way)], kStrideFrames);
        if (!hero || !seemsFree())
            return false;
        // Measures movement along the pressed way only. After a press to the right, a move of (3,
        // 0) gives 3 and counts, while being thrown back by (-5, 0) gives -5 and does not.
        if ((hero->x() - before.x) * stepOf(way).x + (hero->y() - before.y) * stepOf(way).y > 1)
            return true;
    }
    return false;
}

bool opensMenu(Handheld& handheld) {
    // The arena has no menu key, and John's portal takes the buttons until the hero steps into it.
    if (game().m_gameMode == GameMode::Arena || world()->getNPC("portal"))
        return true;
    handheld.press(kStart);
    if (!hud()->m_currentPopup || hud()->m_currentPopup->tag() != toInt(PopupTag::MainMenu))
        return false;
    // The menu is closed again, so that a successful trial leaves the hero as free as it found
    // him.
    handheld.press(kB);
    return seemsFree();
}

void checkWayOut() {
    std::vector<const Node*> exits;
    for (const auto* list : {&world()->m_doors, &world()->m_switches})
        exits.insert(exits.end(), list->begin(), list->end());
    const auto isReachable = [](const Node* exit) { return wayTo(exit->position()).has_value(); };
    // A room without doors and switches passes, and otherwise one reachable exit is enough.
    require(exits.empty() || std::ranges::any_of(exits, isReachable), "the hero is walled in");
}

void checkAtRest() {
    require(director().timeScale() == 1, "the slow motion has not ended");
    require(world()->m_player->isShown(), "the hero cannot be seen");
    require(!hud()->m_letterboxTop && !hud()->m_talkBox && !world()->m_talkBox, "a talk was left behind");
    require(game().heldDirection() == Direction::None && !game().m_aHeld && !game().m_bHeld,
            "a button stays held");
    for (const Button* button : hud()->m_menuButtons)
        require(button->hasActions() || button->y() > 0, "the menu buttons are gone");
}

/// What a player would press to get on.
Key keyToGetOn(int presses) {
    if (game().m_gameMode == GameMode::Title)
        return kStart;
    const bool isWatching = game().m_gameMode == GameMode::Opening || (world() && world()->m_eventRunning);
    // While something is being watched, presses 0, 3 and 6 are B and those between are A, so that
    // both skipping and reading on get their turn. Elsewhere B is pressed, which closes screens.
    return isWatching && presses % 3 != 0 ? kA : kB;
}

} // namespace

void checkScene() {
    require(!director().exitStatus(), "the game quit");
    if (!world())
        return;
    require(std::isfinite(world()->m_player->x() + world()->m_player->y()), "the hero is nowhere");
    const auto& screens = hud()->m_popupStack;
    // With an empty stack the current screen must be null, so a pointer left over from a closed
    // screen is caught too.
    require(hud()->m_currentPopup == (screens.empty() ? nullptr : screens.back().get()),
            "the top screen is not the current one");
    require(screens.empty() || !hud()->m_letterboxTop, "a screen has opened over a talk");
    for (const Node* screen : screens)
        require(screen->parent(), "a screen that is gone is still on the stack");
}

void checkDrawing() {
    PlaceCheckingCanvas canvas;
    director().draw(canvas);
}

void checkAssets() {
    require(files().missing().empty(), fmt::format("missing: {}", fmt::join(files().missing(), ", ")));
}

void checkBelongings() {
    require(game().getCoin() >= 0, "negative coins");
    require(game().getGem() >= 0, "negative gems");
    require(HelloWorld::getHeroExp() >= 0, "negative EXP");
    if (!world())
        return;

    const Inventory& bag = *hud()->m_inventory;
    // The stored text is parsed into a second bag and compared slot by slot, empty slots included,
    // so a change that was not written shows at once.
    Inventory saved("main");
    saved.parse(store().getString(saved.getInventorySaveKey()));
    for (int slot = 0; slot < Inventory::kUsableSlots; ++slot) {
        const std::string name = bag.getItemName(slot);
        const int count = bag.getItemCount(slot);
        require(name == saved.getItemName(slot) && count == saved.getItemCount(slot), "the bag is not saved");
        if (count == 0)
            continue;
        const ItemType type = world()->getItemType(name);
        // Things must fill the slots from the front. With slots 0 and 2 taken the occupied count
        // is 2, and slot 2 fails because 2 < 2 does not hold.
        require(slot < bag.getOccupiedSlotCount(), "a gap in the bag");
        require(type != ItemType::None, "an unknown thing in the bag");
        require(count > 0 && count <= (type == ItemType::Item ? Inventory::kStackSize : 1),
                fmt::format("{} of \"{}\" in one slot", count, name));
    }
}

void checkNotStuck(Handheld& handheld) {
    // A key still held from earlier input would mix with the trial steps and could later be
    // reported as stuck.
    input().releaseAll();
    const int deadline = handheld.frames() + kPatienceFrames;
    int attempts = 0;
    // The order matters: walking is tried only when the hero seems free, and the menu only after
    // he has walked. The attempt number grows with each walk, so the next one starts another way.
    for (int presses = 0; !(seemsFree() && walks(handheld, attempts++) && opensMenu(handheld)); ++presses) {
        // The limit is counted in frames of play since the check began, not in presses, as a trial
        // walk uses up frames too.
        require(handheld.frames() < deadline, "stuck");
        handheld.press(keyToGetOn(presses));
        handheld.run(kFramesBetweenPresses);
    }
    checkWayOut();
    checkAtRest();
}

} // namespace zorp::monkey
