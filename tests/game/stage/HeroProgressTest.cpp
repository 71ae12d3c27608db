/*
 * Checks how the hero's level, tier, equipment and pets turn into numbers. The fixture writes
 * small stat sheets before start() builds a room, so expected values can be worked out from the
 * rows below. Tests change the store or the HelloWorld setters, trigger a recalculation, and
 * compare the hero, the store and the sounds.
 */
#include "RoomFixture.h"

namespace zorp {
namespace {

using testing::ElementsAre;

class HeroProgress : public RoomFixture {
protected:
    // Some names appear in two sheets on purpose, sword as weapon and item, lid as helmet and
    // shield, to fix which sheet wins a lookup. Tier 1 has an empty maximum level.
    HeroProgress() {
        writeSheet("unitStat", "name,hp,ap,dp,sp,exp,coin,drop 0,drop 1\r\n"
                               "adin,60,7,10,50,0,0,,\r\nslime,8,1,0,10,5,1,jelly,\r\n");
        writeSheet("weaponStat", "name,ap,index,price,sprite\r\nsword,9,1,20,sword.png\r\n"
                                 "dagger,2,0,5,sword.png\r\nbow,25,2,70,sword.png\r\n");
        writeSheet("helmetStat", "name,hp,ap,dp,price\r\ncap,10,1,2,30\r\nlid,0,0,0,1\r\n");
        writeSheet("shieldStat", "name,dp,gp,sprite\r\nleaf,3,4,sword.png\r\nlid,1,1,sword.png\r\n");
        writeSheet("shoesStat", "name,sp\r\nboots,5\r\n");
        writeSheet("itemStat", "name,price,ability\r\nsword,1,\r\njelly,3,12\r\n");
        writeSheet("evolution", "tier,max level\r\n0,10\r\n1,\r\n2,30\r\n");
    }

    void writeSheet(std::string_view name, std::string_view csv) {
        writeAsset(fmt::format("pinecragSheet/{}-Table 1.csv", name), csv);
    }
    // Throws away the sounds of entering the room, so that a later sounds() holds just what the
    // test caused.
    void start() {
        play("####\n#.@.");
        sounds();
    }
    static std::array<int, 5> heroStats() {
        return {hero().m_maxHp, hero().m_ap, hero().m_dp, hero().m_gp, hero().m_sp};
    }
    static auto levelUpLabels() {
        return std::ranges::count(findAll<Label>(&world()), "LEVEL UP", &Label::text);
    }
};

TEST(ExpCurve, BendsAtLevelsTenThirtyAndForty) {
    // Each level costs 30 more up to level 10, then 177 more up to 30 (330 + 19 * 177 = 3693 at
    // 29), then 765 more up to 39. Level 40 leaves the line, which would have given 11520.
    for (const auto& [level, exp] :
         {std::pair{0, 30}, {9, 300}, {10, 330}, {29, 3693}, {30, 3870}, {39, 10755}, {40, 48930}})
        EXPECT_EQ(HelloWorld::getMaxExp(level), exp) << "level " << level;
}

TEST_F(HeroProgress, UnitsGrowInSinglePrecision) {
    start();
    // Health grows by a twentieth of 60 per level. Level 1 would be 63, but 1.05 as a float lies
    // just below 1.05, so the product is cut to 62. Attack and defence grow by a tenth: 7 * 1.5 =
    // 10.5 becomes 10.
    for (const auto& [level, hp] : {std::pair{0, 60}, {1, 62}, {5, 75}, {10, 90}})
        EXPECT_EQ(world().getUnitMaxHP("adin", level), hp) << "level " << level;
    EXPECT_EQ(world().getUnitAP("adin", 5), 10);
    EXPECT_EQ(world().getUnitDP("adin", 5), 15);
}

TEST_F(HeroProgress, LookupsHaveAnAnswerForWhatIsNotThere) {
    start();
    EXPECT_EQ(world().getItemType("sword"), ItemType::Weapon) << "also an item";
    EXPECT_EQ(world().getItemType("lid"), ItemType::Shield) << "also a helmet";
    EXPECT_EQ(world().getItemType("moon"), ItemType::None);
    EXPECT_EQ(world().getItemStat("jelly", "ability"), "12");
    EXPECT_EQ(world().getItemStat("moon", "price"), "");
    EXPECT_EQ(world().getItemPrice(ItemType::Item, "sword"), 1);
    EXPECT_EQ(world().getItemPrice(static_cast<ItemType>(5), "sword"), -1);
    EXPECT_EQ(world().getWeaponStat("", "ap"), 0);
    // The index column counts, not the order of rows: the bow has index 2, and the sword, first in
    // the sheet, has 1.
    EXPECT_EQ(world().getWeaponOfIndex(2), "bow");
    EXPECT_EQ(world().getWeaponOfIndex(3), "");
    EXPECT_EQ(world().getUnitStat("moon", "hp"), -1);
    EXPECT_EQ(world().getUnitDropItem("slime", 0), "jelly");
    EXPECT_EQ(world().getUnitDropItem("moon", 0), "");
    EXPECT_EQ(HelloWorld::getUnitName(UnitType::Santa), "giant franky");
}

TEST_F(HeroProgress, AHeroWhoNeverChoseHoldsTheSwordAndNoShield) {
    start();
    EXPECT_THAT(heroStats(), ElementsAre(60, 7 + 9, 10, 0, 50));
    EXPECT_FALSE(hero().m_shieldSprite);
    EXPECT_EQ(HelloWorld::getHeroWeapon(), "sword");
    EXPECT_EQ(HelloWorld::getHeroShield(), "");
}

TEST_F(HeroProgress, TheTierMultipliesHisOwnStatsAndEquipmentAddsToThem) {
    store().setString("hero_tier_0", "2");
    store().setInt("KEY_HERO_LEVEL_0", 5);
    start();
    hero().m_hp = 7;
    HelloWorld::setHeroWeapon(0, "bow");
    HelloWorld::setHeroHelmet(0, "cap");
    HelloWorld::setHeroShield(0, "leaf");
    HelloWorld::setHeroShoes(0, "boots");
    world().updatePlayerStat();
    // Level 5 gives 75, 10, 15 and 50 for health, attack, defence and speed; tier 2 multiplies
    // them by 1.2 to 90, 12, 18 and 60. Equipment is added afterwards and is not multiplied.
    EXPECT_THAT(heroStats(), ElementsAre(90 + 10, 12 + 25 + 1, 18 + 2 + 3, 4, 60 + 5));
    EXPECT_EQ(hero().m_hp, 7);

    world().healMax();
    EXPECT_EQ(store().getInt(key::kHealth), 100);
    EXPECT_THAT(sounds(), ElementsAre("retro_potion.wav", "retro_powerUp45.wav"));
}

TEST_F(HeroProgress, LevellingUpRefillsHealthAndKeepsTheRemainder) {
    store().setInt("KEY_HERO_EXP_0", 10);
    store().setInt(key::kHealth, 5);
    start();
    // 10 + 90 = 100 pays 30 for level 0 and 60 for level 1, which leaves 10 at level 2. The two
    // levels show two labels but play the level-up sound once.
    world().addHeroExp(0, 90);
    EXPECT_EQ(store().getInt("KEY_HERO_LEVEL_0"), 2);
    EXPECT_EQ(store().getInt("KEY_HERO_EXP_0"), 10);
    EXPECT_EQ(hero().m_hp, 66);
    EXPECT_EQ(store().getInt(key::kHealth), 66);
    EXPECT_EQ(hero().m_ap, 16) << "follows only with the next room";
    EXPECT_EQ(levelUpLabels(), 2);
    EXPECT_THAT(sounds(), ElementsAre("retro_potion.wav", "retro_levelup.wav"));
}

TEST_F(HeroProgress, TheCapStopsTheNextGainButNotTheOneThatPassesIt) {
    HelloWorld::setHeroLevel(0, 9);
    start();
    // The three amounts are the costs of levels 9, 10 and 11, so a single gain carries the hero
    // past tier 0's cap of 10 to level 12. From there experience stops one short of the next
    // level, and two gains of the largest int must not overflow.
    world().addHeroExp(0, 300 + 330 + 507);
    EXPECT_EQ(HelloWorld::getHeroLevel(), 12);

    sounds();
    world().addHeroExp(0, std::numeric_limits<int>::max());
    world().addHeroExp(0, std::numeric_limits<int>::max());
    EXPECT_EQ(HelloWorld::getHeroLevel(), 12);
    EXPECT_EQ(HelloWorld::getHeroExp(), HelloWorld::getMaxExp(12) - 1);
    EXPECT_THAT(sounds(), ElementsAre());
}

TEST_F(HeroProgress, PetsFollowTheirSwitchesAndTheSlimeBitesWithATenthOfTheWeapon) {
    store().setBool(key::kPetCroOn, true);
    store().setBool(key::kPetSlimeOn, true);
    start();
    ASSERT_EQ(world().m_pets.size(), 2u);
    // A tenth of the sword's 9 would be cut to 0, so the bite has a floor of 1; the bow's 25 gives
    // 2.
    EXPECT_EQ(world().m_pets[1]->m_petAp, 1);

    store().setBool(key::kPetCroOn, false);
    HelloWorld::setHeroWeapon(0, "bow");
    world().updatePet();
    // Searching the scene, not m_pets, shows that the replaced pets are really gone from it.
    const auto pets = findAll<Pet>();
    ASSERT_EQ(pets.size(), 1u);
    EXPECT_EQ(pets[0]->m_petAp, 2);
}

} // namespace
} // namespace zorp
