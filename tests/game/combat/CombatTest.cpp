/*
 * Gives the combat tests a small game with known numbers: stat tables in place of the assets, a
 * field with the hero in the middle, and helpers that place monsters, shots and drops. The
 * constructor writes the tables, so they are there before a test launches the game. The helpers
 * from moveHeroTo() on need a running world, so a test enters a room first.
 */
#include "game/combat/CombatTest.h"

namespace zorp {
namespace {

// Rats have a speed of 0 and stay where a test puts them, while wolves have 40 and walk. Where a
// unit drops anything, all three of its drops are wood, so a test knows what it will find.
constexpr auto kUnits = "name,hp,ap,dp,sp,exp,coin,drop 0,drop 1,drop 2\r\n"
                        "adin,100,5,2,60,0,0,,,\r\n"
                        "rat,30,12,1,0,7,4,wood,wood,wood\r\n"
                        "wolf,30,12,1,40,7,4,,,\r\n"
                        "goblin,30,12,1,0,7,4,wood,wood,wood\r\n"
                        "sword man,50,9,0,40,0,0,,,\r\n"
                        "archer,50,9,0,40,0,0,,,\r\n"
                        "wizard,50,9,0,40,0,0,,,\r\n"
                        "hammer man,50,9,0,40,0,0,,,\r\n"
                        "nurse,50,9,0,40,0,0,,,\r\n"
                        "meteor,999999,22,999,0,0,0,,,\r\n"
                        "red_dragon_head,1,1,1,0,20,50,wood,wood,wood\r\n"
                        "evil_dragon_head,1,1,1,0,20,50,wood,wood,wood\r\n";
// Both weapons have the same ap of 3, so changing one for the other leaves that number alone.
constexpr auto kWeapons = "name,index,hp,ap,dp,gp,sp,price,sprite\r\n"
                          "sword,0,,3,,,,1,sword.png\r\n"
                          "sabre,10,,3,,,,1,sabre.png\r\n";
constexpr auto kShields = "name,hp,ap,dp,gp,sp,price,sprite\r\n"
                          "leaf,,,,3,,1,leaf.png\r\n";

} // namespace

CombatTest::CombatTest() {
    writeAsset("pinecragSheet/unitStat-Table 1.csv", kUnits);
    writeAsset("pinecragSheet/weaponStat-Table 1.csv", kWeapons);
    writeAsset("pinecragSheet/shieldStat-Table 1.csv", kShields);
    // The name has to match a row of the shield table above.
    store().setString(key::heroShield(0), "leaf");
    markQuestDone(story::kOpening);
}

void CombatTest::writeField(std::string_view id, const RoomLegend& legend, int tilesAbove) {
    constexpr int kHeroRow = 8;
    std::string drawing = "#\n";
    for (int row = 1; row < 15; ++row) {
        // The hero stands on row 8 and the x so many rows above him: 3 puts it on row 5. With 0
        // the hero's own mark wins and no x is drawn, and the same goes for 8 or more, since the
        // loop starts at row 1.
        const char middle = row == kHeroRow ? '@' : row == kHeroRow - tilesAbove ? 'x' : '.';
        drawing += fmt::format("#.......{}......\n", middle);
    }
    writeRoom(id, drawing, legend);
}

void CombatTest::enterField(const RoomLegend& legend, int tilesAbove) {
    writeField(kField, legend, tilesAbove);
    startIn(kField);
    sounds();
}

void CombatTest::moveHeroTo(Vec2 point) {
    hero().setPosition(point);
    // A step is worked out in m_desiredPosition, so an old value there would still belong to the
    // place that he left.
    hero().m_desiredPosition = point;
}

EnemyBase* CombatTest::addRat(Vec2 offset) {
    return world().createUnit(UnitType::Rat, true, hero().position() + offset, 0, "rat", -1);
}

Movable* CombatTest::plantShot(Vec2 point, int power, bool enemySide) {
    world().createMissile({.power = power, .duration = 1, .start = point, .enemySide = enemySide});
    // The new shot is the last in the list of its side, so it is picked up before another can be
    // added.
    return (enemySide ? world().m_enemyShots : world().m_playerShots).back();
}

Movable* CombatTest::dropWood(Vec2 offset) {
    // A kill may leave nothing behind, so rats are killed until an item lies there; 99 is far
    // above their 30 health. If something lies on the field already, no rat is added and the first
    // item is returned.
    while (world().m_fieldItems.empty()) {
        world().attackEnemy(addRat(offset), 99, false);
        wait(kFrame);
    }
    // The killed rats must not come back into the test that asked for the wood.
    world().m_respawnQueue.clear();
    wait(0.3);
    return world().m_fieldItems.front();
}

std::vector<Sprite*> CombatTest::spritesOf(std::string_view framePrefix) {
    auto sprites = findAll<Sprite>();
    // Goes by the picture shown at this moment, so an animated sprite matches only while its
    // current frame has the prefix.
    std::erase_if(sprites, [&](Sprite* sprite) { return !sprite->picture().name.starts_with(framePrefix); });
    return sprites;
}

bool CombatTest::isToastShown(std::string_view key) {
    // The whole text must be equal, so a label that merely contains the message does not count.
    return std::ranges::count(texts(), textOf(key)) > 0;
}

} // namespace zorp
