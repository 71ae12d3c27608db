/*
 * Puts the running game into the scenes that the benchmarks and the tour measure. Everything goes
 * through the game's global store, director and manager, so a game object has to exist first, and
 * callers write the hero before they launch it.
 */
#include "Scenes.h"

#include "game/core/GameManager.h"
#include "game/core/Progress.h"
#include "game/core/SaveKeys.h"

namespace bench {
using namespace zorp;

void writeSeasonedHero() {
    markQuestDone(story::kOpening);
    markQuestDone(story::kChargedShot);
    for (const auto pet : {key::kPetBunnyOn, key::kPetCroOn, key::kPetSlimeOn})
        store().setBool(pet, true);
}

HelloWorld& enterRoom(std::string_view room) {
    // The save point names the room, so it is written before the scene is made.
    store().setString(key::kSavePoint, room);
    game().m_nextGameMode = GameMode::Play;
    director().replaceScene(HelloWorld::scene(GameMode::Play, false));
    director().settle();
    return *game().getWorld();
}

// The room must have a boss, whose position is read just once.
void faceTheDragon(HelloWorld& lair) {
    constexpr int kWeaponOf36Shots = 19;
    constexpr Vec2 kBelowTheDragon{0, -40};
    HelloWorld::setHeroWeapon(0, lair.getWeaponOfIndex(kWeaponOf36Shots));
    lair.updatePlayerStat();
    lair.m_player->m_invulnerable = true;
    lair.m_player->setPosition(lair.m_boss->position() + kBelowTheDragon);
}

} // namespace bench
