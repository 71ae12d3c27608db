// What is strewn over a placed room: a key, things to break, ledges, and proper edges for its rock.

#include "game/core/GameManager.h"
#include "game/stage/HelloWorld.h"
#include "game/stage/dormant/OldTiles.h"

namespace zorp {
namespace {

/// Nothing is put above or left of this cell, nor within `kMargin` of the other two rims.
constexpr Cell kFirstInnerCell{3, 4};
constexpr int kMargin = 3;
// A room of 40 by 30 tiles allows up to 10 draws for the key.
constexpr int kTilesPerKeyDraw = 120;
constexpr int kKeyPercent = 20;
constexpr int kTilesPerProp = 15;
constexpr int kPatchSide = 10;

constexpr int kPropKinds = 8;
constexpr int kStrongbox = 6;
constexpr int kSafe = 7;
constexpr int kMostSafes = 2;

// Which of a cell's four neighbours are rock. The comparison lets a whole pattern be looked up in
// the table below.
struct Walls {
    bool up, left, right, down;
    bool operator==(const Walls&) const = default;
};

struct EdgePiece {
    Walls around;
    int id;
};

// The sides that are open decide the piece. Nine of the sixteen patterns are listed; rock open on
// two opposite sides, or on three or four, finds no match and keeps its tile.
constexpr EdgePiece kEdgePieces[] = {
    {{false, true, true, true}, tile::kTop},         {{true, false, true, true}, tile::kLeft},
    {{true, true, false, true}, tile::kRight},       {{true, true, true, false}, tile::kBottom},
    {{false, false, true, true}, tile::kTopLeft},    {{false, true, false, true}, tile::kTopRight},
    {{true, false, true, false}, tile::kBottomLeft}, {{true, true, false, false}, tile::kBottomRight},
    {{true, true, true, true}, tile::kCore},
};

// Rows are counted from the top while positions grow upward, hence the subtraction: in a map of 20
// rows, row 4 has its upper edge 16 tiles above the map's origin.
Vec2 topLeftOf(const TileMap& map, Cell cell) {
    return map.position() + Vec2{cell.x, map.rows() - cell.y} * kTileSize;
}

std::vector<Cell> innerWays(const HelloWorld& world, const TileMap& map) {
    const TileLayer* rock = map.layer("stage");
    std::vector<Cell> ways;
    for (int y = kFirstInnerCell.y; y <= map.rows() - kMargin; ++y)
        for (int x = kFirstInnerCell.x; x < map.columns() - kMargin; ++x)
            if (world.isWay(rock->tileAt({x, y})))
                ways.push_back({x, y});
    return ways;
}

// Puts one key in the room unless it has no inner way at all, in which case there would be nothing
// to draw from.
void hideKey(HelloWorld& world, const TileMap& map) {
    const std::vector<Cell> ways = innerWays(world, map);
    if (ways.empty())
        return;
    Cell cell;
    // Each draw replaces the last, and after each there is a 20 percent chance to stop. The body
    // runs before the count is tested, so a room too small for a single draw still gets a cell.
    int drawsLeft = map.columns() * map.rows() / kTilesPerKeyDraw;
    do
        cell = ways[randomBelow(static_cast<int>(ways.size()))];
    while (--drawsLeft > 0 && randomBelow(100) >= kKeyPercent);

    Movable* key = Movable::createMovable(PickupType::Key, 0, 0, "blueKey.png");
    key->setPosition(topLeftOf(map, cell));
    key->setScale(0.7f);
    GameManager::makeItSiluk(key);
    world.m_pickups.emplace_back(world.m_batchNode->addChild(key));
}

// The kinds are equally likely, except that once two safes stand among all the destructables, in
// whichever room, a further one becomes a strongbox.
void addProp(HelloWorld& world, Vec2 position) {
    const auto isSafe = [](const Movable* prop) { return prop->m_variant == kSafe; };
    int kind = randomBelow(kPropKinds);
    if (kind == kSafe && std::ranges::count_if(world.m_destructables, isSafe) >= kMostSafes)
        kind = kStrongbox;

    const int hp = kind == kSafe ? 150 : kind == kStrongbox ? 50 : 5;
    EnemyBase* prop =
        EnemyBase::createEnemy(UnitType::Debris, hp, 0, fmt::format("destructable{}.png", kind));
    prop->m_variant = kind;
    // A strongbox holds 0 to 4 coins and a safe 15 to 19; lesser kinds keep the reward they were
    // created with.
    if (kind >= kStrongbox)
        prop->m_coinReward = randomBelow(5) + (kind == kSafe ? 15 : 0);
    prop->setPosition(position);
    world.m_destructables.emplace_back(world.m_batchNode->addChild(prop));
}

// Makes a fixed number of tries and does not repeat those that fail, so the number of props
// varies: 40 by 30 tiles give 80 tries. A try succeeds on an empty cell whose lower neighbour is
// neither a way nor spikes.
void scatterProps(HelloWorld& world, const TileMap& map) {
    const TileLayer* rock = map.layer("stage");
    const int half = map.rows() / 2;
    for (int draw = 0; draw < map.columns() * map.rows() / kTilesPerProp; ++draw) {
        // The rows lie around the lower half: with 20 rows, half is 10 and the row falls between 8
        // and 17. The map must be wider than both margins together, or there is no column to draw.
        const Cell spot{kMargin + randomBelow(map.columns() - 2 * kMargin), half + randomBelow(half) - 2};
        const Cell under{spot.x, spot.y + 1};
        const int footing = rock->tileAt(under);
        if (rock->contains(spot) && rock->tileAt(spot) == tile::kEmpty && !world.isWay(footing) &&
            footing != tile::kSpikes)
            addProp(world, topLeftOf(map, under) + Vec2{randomBelow(kTileSize), 6});
    }
}

} // namespace

bool HelloWorld::isFregile(int tile) {
    return tile::kFragile.contains(tile);
}

void HelloWorld::addEnemiesToMap(TileMap* map, int, bool withKey) {
    if (withKey)
        hideKey(*this, *map);
    if (TileLayer* deco = map->layer("deco"))
        deco->setVisible(true);
    scatterProps(*this, *map);
}

void HelloWorld::setEmptyMap(TileMap* map) {
    TileLayer* rock = map->layer("stage");
    const Cell end{map->columns() - kMargin, map->rows() - kMargin};
    // Each patch of 10 by 10 cells gets two loose blocks and two ledges at random. A later draw
    // may land on an earlier one and replace it. With 30 columns the patches start at 3, 13 and
    // 23, and in the last one draws from column 27 on are dropped.
    for (int x = kFirstInnerCell.x; x < end.x; x += kPatchSide) {
        for (int y = kFirstInnerCell.y; y < end.y; y += kPatchSide) {
            for (const int id : {tile::kLooseBlock, tile::kLooseBlock, tile::kLedge, tile::kLedge}) {
                const Cell cell{x + randomBelow(kPatchSide), y + randomBelow(kPatchSide)};
                if (cell.x < end.x && cell.y < end.y)
                    rock->setTile(cell, id);
            }
        }
    }
}

// Breaks a cell into four bits, one for each quarter, which dip a little and then drift up and
// outward.
void HelloWorld::addDirtToTile(const TileMap* map, Cell cell) {
    constexpr int kDirtOrder = 100;
    for (const Vec2 corner : {Vec2{0, -1}, Vec2{1, -1}, Vec2{0, 0}, Vec2{1, 0}}) {
        Sprite* dirt = addEffect(fmt::format("dirt{}.png", randomBelow(2)),
                                 topLeftOf(*map, cell) + corner * kTileSize, kDirtOrder);
        const Vec2 drift{corner.x > 0 ? 4 : -4, 4};
        dirt->runAction(sequence(moveBy(0.1f, {0, -2}), moveBy(1, drift).easeOut(6), removeSelf()));
        // Runs alongside the movement. The fade is over after 1 second, just before the first
        // sequence removes the sprite at 1.1.
        dirt->runAction(sequence(delay(0.5f), fadeOut(0.5f)));
    }
}

// Gives each rock cell the piece that suits its open sides. The border of two cells is left as it
// is, which also keeps each neighbour that is looked at inside the map.
void HelloWorld::fixStageLayerFourTiles(TileMap* map) const {
    constexpr int kBorder = 2;
    TileLayer* rock = map->layer("stage");
    const auto isRock = [&](int x, int y) { return !isWay(rock->tileAt({x, y})); };

    // One of the pieces is ground in set 0, so none is laid until every cell has seen its neighbours.
    std::vector<std::pair<Cell, int>> repairs;
    for (int y = kBorder; y < map->rows() - kBorder; ++y) {
        for (int x = kBorder; x < map->columns() - kBorder; ++x) {
            const Walls around{isRock(x, y - 1), isRock(x - 1, y), isRock(x + 1, y), isRock(x, y + 1)};
            const auto* piece = std::ranges::find(kEdgePieces, around, &EdgePiece::around);
            if (isRock(x, y) && piece != std::end(kEdgePieces))
                repairs.emplace_back(Cell{x, y}, piece->id);
        }
    }
    for (const auto& [cell, id] : repairs)
        rock->setTile(cell, id);
}

} // namespace zorp
