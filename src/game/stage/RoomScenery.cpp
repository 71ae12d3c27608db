/*
 * Turns deco codes into trees, stones, boxes and pots. placeDecoCode sends the evil tree's marker
 * and the pot to their own methods and looks the other codes up in two tables: scatters become
 * loose sprites on an emptied cell, obstacles become blocks that fill theirs. A code in neither
 * table keeps its tile.
 */
#include "game/core/Numbers.h"
#include "game/core/SaveKeys.h"
#include "game/stage/Depth.h"
#include "game/stage/RoomBuilder.h"
#include "game/stage/Tiles.h"

namespace zorp {
namespace {

constexpr int kEvilTreeMarker = 88;
constexpr int kPot = 90;

/// Small things that the hero walks past, strewn around the middle of their cell.
struct Scatter {
    int code;
    std::string_view frame;
    int spread;
    bool inClumps = false;
};
constexpr Scatter kScatters[] = {
    {11, "rock1.png", 2},
    {12, "rock0.png", 2},
    {27, "greenTree.png", 2},
    {28, "flower.png", 8, true},
    {30, "greenGrass.png", 2, true},
    {31, "tinyRock.png", 2},
};

struct Obstacle {
    int code;
    std::string_view frame;
    std::string_view animation;
};
constexpr Obstacle kObstacles[] = {
    {74, "woodBox.png"},
    {75, "chestBox.png"},
    {76, "column.png"},
    {92, "rock.png"},
    {89, "thinTree0.png", "thinTree"},
    {105, "tree.png", "tree"},
};

// One copy, or up to three for a kind that grows in clumps, each with its own jitter on both axes.
void strew(HelloWorld& world, const Scatter& scatter, Vec2 centre) {
    const auto jitter = [&] { return randomBetween(-scatter.spread, scatter.spread); };
    for (int left = scatter.inClumps ? randomBetween(1, 3) : 1; left > 0; --left)
        world.addSprite(scatter.frame, centre + Vec2{jitter(), jitter()});
}

/// Each tree starts a little after its neighbour, so the wind crosses the room from the top left.
void sway(Movable* tree, std::string_view animation, Cell cell) {
    // The tree at cell (3, 2) waits 0.5 seconds, its right-hand neighbour 0.6.
    tree->runAnimation(animation, true, static_cast<float>(cell.x + cell.y) * 0.1f);
}

} // namespace

void RoomBuilder::placeDecoCode(int code, Cell cell) {
    if (code == kEvilTreeMarker)
        return placeEvilTreeMarker(cell);
    if (code == kPot)
        return placePot(cell);

    if (const auto* scatter = std::ranges::find(kScatters, code, &Scatter::code);
        scatter != std::end(kScatters)) {
        strew(m_world, *scatter, centreOf(cell));
        m_world.m_decoLayer->setTile(cell, tile::kEmpty);
    }
    if (const auto* kind = std::ranges::find(kObstacles, code, &Obstacle::code);
        kind != std::end(kObstacles)) {
        Movable* obstacle = m_world.addDecoBlock(cell, centreOf(cell), kind->frame);
        if (!kind->animation.empty())
            sway(obstacle, kind->animation, cell);
    }
}

void RoomBuilder::placeEvilTreeMarker(Cell cell) {
    // The marker's tile goes in either case; placeBreakable fills the cell again for the one real
    // tree.
    m_world.m_decoLayer->setTile(cell, tile::kEmpty);
    // Counts down at each marker: from 2, the third one sees 0 and becomes the tree. From -1 it
    // never passes 0.
    if (m_markersBeforeEvilTree-- == 0 && !store().getBool(key::dailyDone(0)))
        sway(placeBreakable(UnitType::EvilTree, "treeEvil.png", cell), "treeEvil", cell);
}

void RoomBuilder::placePot(Cell cell) {
    m_world.m_decoLayer->setTile(cell, tile::kEmpty);
    // The flag is kept by room, so the pots of one room share it.
    if (store().getBool(key::potBroken(m_room)))
        m_world.scatterPotShards(centreOf(cell));
    else
        placeBreakable(UnitType::Pot, "pot.png", cell);
}

EnemyBase* RoomBuilder::placeBreakable(UnitType type, std::string_view frame, Cell cell) {
    EnemyBase* prop = EnemyBase::createEnemy(type, 0, 0, frame);
    prop->setPosition(centreOf(cell));
    // The position is set first, since the depth is taken from it.
    m_world.m_batchNode->addChild(prop, depthAt(prop->y()));
    m_world.m_destructables.emplace_back(prop);
    m_world.m_decoLayer->setTile(cell, tile::kObstacle);
    return prop;
}

} // namespace zorp
