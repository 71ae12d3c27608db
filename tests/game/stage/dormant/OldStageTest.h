/*
 * Makes tile maps from a function that names the tile of each cell, and lays pickups around the
 * hero, for tests that need exact rock and open space. makeCave is makeMap with a rule for the
 * rim. Neither puts its map into the world, so the test has to place it.
 */
#pragma once

#include "game/combat/CombatTest.h"

#include <fmt/ranges.h>

namespace zorp {

/// The open field, and maps made to measure.
class OldStageTest : public CombatTest {
protected:
    static constexpr int kRock = 38;
    static constexpr int kOneWay = 130;
    static constexpr int kWay = 49;

    /// A map without a parent, whose "stage" layer holds what `tileAt` says. Its rock has a solid type.
    static TileMap* makeMap(int columns, int rows, const std::function<int(Cell)>& tileAt) {
        std::vector<int> ids;
        ids.reserve(static_cast<std::size_t>(columns) * static_cast<std::size_t>(rows));
        // Row by row from the top, as the layer's data is read: with 16 columns, index 18 is cell
        // 2, 1.
        for (int index = 0; index < columns * rows; ++index)
            ids.push_back(tileAt({index % columns, index / columns}));
        // Layer data counts tiles from firstgid, which is 1, but the tile entries of a set count
        // from 0. Rock, 38 in the layer, is therefore tile 37 here.
        TileMap* map = TileMap::parse(fmt::format(
            R"(<map orientation="orthogonal" width="{0}" height="{1}" tilewidth="16" tileheight="16">
<tileset firstgid="1" tilewidth="16" tileheight="16"><image source="{2}"/>
<tile id="{3}"><properties><property name="Type" value="Wall"/></properties></tile>
<tile id="{4}"><properties><property name="Type" value="OneWay"/></properties></tile></tileset>
<layer name="stage" width="{0}" height="{1}"><data encoding="csv">{5}</data></layer></map>)",
            columns, rows, kTinyRoomTileset, kRock - 1, kOneWay - 1, fmt::join(ids, ",")));
        world().setLayerTag(map);
        return map;
    }

    /// Empty inside walls three tiles thick.
    static TileMap* makeCave(int side = 16) {
        return makeMap(side, side, [side](Cell cell) {
            // The smallest of the four is the distance to the nearest rim. With side 16, cells 3
            // to 12 stay open, which is 48 to 208 points.
            return std::min({cell.x, cell.y, side - 1 - cell.x, side - 1 - cell.y}) < 3 ? kRock : 0;
        });
    }

    static Movable* addPickup(PickupType type, Vec2 offset) {
        Movable* pickup = world().m_batchNode->addChild(Movable::createMovable(type, 0, 0, "coin0.png"));
        pickup->setPosition(hero().position() + offset);
        return world().m_pickups.emplace_back(pickup);
    }
};

} // namespace zorp
