// The down action: off a ledge, or into a pipe and out of its partner.

#include "game/core/GameManager.h"
#include "game/stage/HelloWorld.h"
#include "game/stage/dormant/OldTiles.h"

namespace zorp {
namespace {

constexpr int kPipeTheme = 3;
constexpr int kPipeCount = 6;
constexpr int kOverPipesOrder = 3;
constexpr float kSlideSeconds = 1;
constexpr float kSlideDepth = 30;

bool isSolid(const TileMap& map, Cell cell) {
    const TileLayer* layer = map.layer("stageLayer");
    return layer && tile::hasSolidType(map, layer->tileAt(cell));
}

// The actions are stopped first, since a slide still running would go on moving the hero after the
// reset. The hero is left in mid-air with no speed, so a fall starts from rest.
void setFree(Movable* hero) {
    hero->stopAllActions();
    hero->setScale(1);
    hero->setRotation(0);
    hero->m_onGround = false;
    hero->m_velocity = {};
}

} // namespace

// Looks for a pad one tile below the hero's position. With no pad there, in any other theme, or
// while the lock is on, the hero just leaves the ground, and m_getDownY records where the feet
// were.
void HelloWorld::getDown() {
    const auto pipe = std::ranges::find_if(m_teleports, [this](const Sprite* pad) {
        return pad->boundingBox().contains(m_player->position() - Vec2{0, kTileSize});
    });
    if (game().m_themeIndex != kPipeTheme || m_teleportLock || pipe == m_teleports.end()) {
        m_player->m_getDownY = m_player->collisionBoundingBox().bottom();
        m_player->m_onGround = false;
        return;
    }

    const int tag = (*pipe)->tag();
    // Partners differ only in the lowest bit of their tags: 0 pairs with 1, 2 with 3, 4 with 5.
    // Flipping that bit takes 4 to 5 and 5 back to 4.
    if (const Sprite* partner = tag >= 0 && tag < kPipeCount ? getTeleport(tag ^ 1) : nullptr)
        m_teleportTarget = partner->position() - Vec2{0, 8};
    protectHero(2.5f);
    m_teleporting = m_teleportLock = true;

    m_player->setX((*pipe)->x() - 3);
    // An anchor two heights up draws the picture lower without touching the position.
    // teleportLater puts it back in the middle.
    m_player->setAnchor({0.5f, 2});
    m_player->runAction(moveBy(kSlideSeconds, {0, -kSlideDepth}));
    m_batchNode->setZOrder(kOverPipesOrder);
    scheduleOnce(&HelloWorld::teleportLater, kSlideSeconds);
}

Sprite* HelloWorld::getTeleport(int tag) const {
    const auto found =
        std::ranges::find_if(m_teleports, [tag](const Sprite* pad) { return pad->tag() == tag; });
    return found == m_teleports.end() ? nullptr : found->get();
}

void HelloWorld::teleportLater(float) {
    m_player->setAnchor({0.5f, 0.5f});
    m_player->setPosition(m_teleportTarget);
    if (game().m_themeIndex != kPipeTheme) {
        m_teleporting = false;
        return setFree(m_player);
    }
    // A pipe that hangs from a ceiling lets the hero out downward.
    const Cell above =
        getCoordinateFromPosition(m_teleportTarget + Vec2{0, 2 * kTileSize} - m_tileMap->position());
    m_player->runAction(moveBy(kSlideSeconds, {0, isSolid(*m_tileMap, above) ? -kSlideDepth : kSlideDepth}));
    scheduleOnce(&HelloWorld::teleportLaterForThemeThree, kSlideSeconds);
}

void HelloWorld::teleportLaterForThemeThree(float) {
    m_teleporting = m_teleportLock = false;
    setFree(m_player);
    // The slide out moved only the position, so the desired position is brought level with it
    // here.
    m_player->m_desiredPosition = m_player->position();
    m_batchNode->setZOrder(kOverPipesOrder);
}

} // namespace zorp
