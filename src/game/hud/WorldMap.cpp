#include "game/core/GameManager.h"
#include "game/core/SaveKeys.h"
#include "game/hud/HudLayer.h"
#include "game/hud/Screen.h"
#include "game/stage/HelloWorld.h"

namespace zorp {
namespace {

constexpr float kMapScale = 2.6f;
constexpr float kMapBottom = 0.75f * kDesignSize.height - 370;
/// Under the quest balloons, which stand over the map at a far higher order.
constexpr int kHeroOrder = 10;

void markHero(TileMap* map, RoomId room) {
    const auto type = static_cast<UnitType>(store().getInt(key::kLastCharacter));
    const Vec2 spot = HelloWorld::spotOnWorldMap(room);
    // A quest balloon in this room floats over his head instead of hiding him.
    for (Node* balloon : map->children())
        if (balloon->position() == spot)
            balloon->setAnchor({0.5f, -0.5f});
    map->addChild(EnemyBase::createFigure(type, "adin", "adin_idle_front_0.png"), kHeroOrder)
        ->setPosition(spot);
}

} // namespace

void HudLayer::showMap() {
    HelloWorld* world = game().getWorld();
    const auto room = RoomId::parse(world->m_currentRoom);
    TileMap* map = room ? TileMap::load(fmt::format("map{}.tmx", room->map)) : nullptr;
    if (!room || !map)
        return toast("can not show map");
    if (m_currentPopup)
        selectMenu(m_currentPopup->child(numbered("btnMenu", toInt(MainMenuEntry::Map))));

    m_mapPopup = openScreen("ScrollTitle.csb", {.pausesWorld = true, .roped = false, .closeBadge = true});
    unrollTitle(m_mapPopup, "map");

    m_mapPopup->addChild(map, -1);
    map->setScale(kMapScale);
    map->setPosition({(m_mapPopup->width() - map->width() * kMapScale) / 2, kMapBottom});
    world->checkAndShowQuestOnMap(map);
    map->need("unit")->setVisible(false);
    markHero(map, *room);
}

} // namespace zorp
