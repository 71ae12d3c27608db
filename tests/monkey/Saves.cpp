/*
 * Random but playable saves are written to the store, and the game is then entered on them. The
 * story or the finale comes first, since it chooses the room and may put quest items in the bag;
 * random items, the hero and the purse follow, and the room is entered last, on the finished save.
 * The random choices all come from the Dice passed in. Separately, lists of bad values and of
 * store keys are offered for spoiling a save.
 */
#include "Saves.h"

#include "Handheld.h"
#include "game/arena/ServerManager.h"
#include "game/core/Progress.h"
#include "game/core/SaveKeys.h"
#include "game/town/Prices.h"
#include "game/town/QuestRow.h"

#include <climits>

namespace zorp::monkey {
namespace {

constexpr std::string_view kMarket = "0_1_2";
constexpr int kFinaleLevel = 40;
constexpr int kAfterTheCredits = 42;

SheetTable sheet(std::string_view name) {
    SheetTable table;
    GameManager::loadCSV(table, fmt::format("pinecragSheet/{}-Table 1.csv", name));
    return table;
}

std::vector<std::string> rowsOf(std::string_view sheetName) {
    std::vector<std::string> names;
    for (const auto& [name, row] : sheet(sheetName))
        if (!name.empty())
            names.push_back(name);
    // Sorted, so that a roll picks the same row whatever order the table is walked in.
    std::ranges::sort(names);
    return names;
}

void saveHero(Dice& dice, int level) {
    const SheetTable evolution = sheet("evolution");
    int tier = 0;
    // Takes the first tier whose maximum reaches the level. If tier 0 ends at 10 and tier 1 at 16,
    // level 16 gives tier 1 and level 17 gives tier 2. The sheet must have a tier that reaches the
    // level, as nothing else ends the loop.
    while (toInt(cellOf(evolution, std::to_string(tier), "max level")) < level)
        ++tier;
    store().setInt(key::heroTier(0), tier);
    HelloWorld::setHeroLevel(0, level);
    HelloWorld::setHeroExp(0, dice.below(HelloWorld::getMaxExp(level)));
    // Chosen without regard to the level, so a beginner may have 9999 and a veteran 1.
    store().setInt(key::kHealth, dice.pick({1, 30, 9999}));

    HelloWorld::setHeroWeapon(0, dice.pick(rowsOf("weaponStat")));
    // Half of the heroes have a weapon but no armour written; the other half get all three pieces
    // together.
    if (dice.oneIn(2)) {
        HelloWorld::setHeroHelmet(0, dice.pick(rowsOf("helmetStat")));
        HelloWorld::setHeroShield(0, dice.pick(rowsOf("shieldStat")));
        HelloWorld::setHeroShoes(0, dice.pick(rowsOf("shoesStat")));
    }
    for (const std::string_view pet : {key::kPetBunnyOn, key::kPetCroOn, key::kPetSlimeOn})
        store().setBool(pet, dice.oneIn(4));
}

void savePurse(Dice& dice) {
    store().setInt(key::kCoins, dice.pick({0, 120, 5000, 900000}));
    store().setInt(key::kGems, dice.pick({0, 12, 300, 9000}));
    store().setInt(key::kAttendanceCount, dice.below(10));
    store().setInt(key::kDailyAllDoneCount, dice.below(20));
    store().setInt(key::kReviewState, dice.between(-1, 3));
    if (dice.oneIn(4)) {
        store().setString(key::kAlchemyWeapon, "sword");
        // The start lies within the last hour by the league client's clock, and is stored as text.
        // It is written together with the weapon, so that neither key stands without the other.
        store().setString(key::kAlchemyStart,
                          timeText(leagueClient().getCurrentTime() - dice.below(kSecondsPerHour)));
    }
}

void fillBag(Dice& dice, Inventory& bag) {
    bag.addItem(dice.pick(rowsOf("weaponStat")), InventorySlotType::Single, dice.below(5));
    const auto items = rowsOf("itemStat");
    if (dice.oneIn(3))
        for (const std::string& item : items)
            bag.addItem(item, InventorySlotType::Stack, Inventory::kStackSize);

    const std::array equipment{rowsOf("weaponStat"), rowsOf("helmetStat"), rowsOf("shieldStat"),
                               rowsOf("shoesStat")};
    // The roll is how many slots should be occupied at the end, not how many items to add. An
    // addition that takes no new slot just leads to another round, and a bag that is already as
    // full, as with a roll of 0, is left alone.
    for (const int slots = dice.pick({0, 9, 20, 35, 36}); bag.getOccupiedSlotCount() < slots;) {
        if (dice.oneIn(2))
            bag.addItem(dice.pick(items), InventorySlotType::Stack, dice.between(1, Inventory::kStackSize));
        else
            bag.addItem(dice.pick(dice.pick(equipment)), InventorySlotType::Single);
    }
}

/// A quest that is met, or one kill short of it.
void acceptQuest(Dice& dice, const QuestRow& quest, Inventory& bag) {
    const SheetTable items = sheet("itemStat");
    store().setInt(key::kCurrentQuest, quest.index());
    for (const auto& [name, count] : quest.requirements()) {
        if (name.empty())
            continue;
        // A requirement names either an item or something to kill, and the item sheet tells which.
        // Items are given in full; for 10 kills, 10 or 9 are stored.
        if (items.contains(name))
            bag.addItem(name, InventorySlotType::Stack, count);
        else
            store().setInt(key::killsOf(name), count - dice.below(2));
    }
}

/// These two give the room to start in.
std::string saveStory(Dice& dice, int level, Inventory& bag) {
    const SheetTable events = sheet("npcEvent");
    std::vector<QuestRow> open;
    for (const QuestRow& row : QuestRow::allOf(events)) {
        // Events without a level limit are left as they are, and those from the dragon on belong
        // to saveFinale.
        if (!row.hasLevelLimit() || (row.event() >= story::kDragon))
            continue;
        // What was already open two levels ago counts as done: at level 12, whatever was open at
        // 10. Up to the alchemist this is certain, while a later event is left undone one time in
        // five and may then land among the open quests below.
        if (row.isOpenAt(level - 2) && (row.event() <= story::kAlchemist || !dice.oneIn(5)))
            markQuestDone(row.event());
        else if (row.isOpenAt(level) && row.isQuest() && row.event() != story::kArena)
            open.push_back(row);
    }
    if (!open.empty() && dice.oneIn(2))
        acceptQuest(dice, dice.pick(open), bag);
    // A roll of its own, so the room may belong to a different open quest than the accepted one,
    // or to one when none was accepted.
    if (!open.empty() && dice.oneIn(4))
        return dice.pick(open).room();
    // The village is listed twice to make it twice as likely as the market.
    return dice.oneIn(2) ? dice.pick(allRooms()).text()
                         : std::string(dice.pick({kMarket, room::kVillage, room::kVillage}));
}

std::string saveFinale(Dice& dice) {
    // The flag is written for kAfterTheCredits too, but as false.
    for (int event = 0; event < story::kDragon; ++event)
        store().setBool(key::questDone(event), event != kAfterTheCredits);
    // Two times in three the save stops here, before the dragon's own flag. Otherwise the fairy's
    // secret is done as well, and the hero begins in the start room with the spring event done or
    // not.
    if (!dice.oneIn(3))
        return std::string(dice.pick({room::kJohn, room::kAfterlife}));
    markQuestDone(story::kFairysSecret);
    store().setBool(key::questDone(story::kSpring), dice.oneIn(2));
    return std::string(room::kStart);
}

/// By one of its doors, as a hero would have come.
void enterRoom(Dice& dice, const std::string& room) {
    store().setString(key::kSavePoint, room);
    // The doors can be read only once the room has been entered, so it is entered here to choose
    // one and again below with that door's tag as the spawn side. A room without doors, and the
    // start room, are entered just once.
    Handheld::enter();
    if (world()->m_doors.empty() || room == room::kStart)
        return;
    store().setInt(key::kSpawnSide, dice.pick(world()->m_doors)->tag());
    Handheld::enter();
}

} // namespace

std::vector<RoomId> allRooms() {
    constexpr int kSide = 5;
    std::vector<RoomId> rooms;
    for (const int map : {0, 1, 3})
        for (int place = 0; place < kSide * kSide; ++place)
            if (const RoomId room{map, place % kSide, place / kSide};
                files().exists(fmt::format("stage{}.tmx", room.text())))
                rooms.push_back(room);
    return rooms;
}

void startSomewhere(Dice& dice) {
    // A new game, from the logo.
    if (dice.oneIn(20))
        return;

    const bool finale = dice.oneIn(5);
    // Every sixth level from the tenth ends a tier.
    const int level = finale          ? kFinaleLevel
                      : dice.oneIn(3) ? 10 + 6 * dice.below(5)
                                      : dice.between(1, kFinaleLevel);
    // One bag is passed through both steps and saved once. The quest's items go in before the
    // random ones, so fillBag counts the slots they take.
    Inventory bag("main");
    const std::string room = finale ? saveFinale(dice) : saveStory(dice, level, bag);
    fillBag(dice, bag);
    bag.saveData();
    saveHero(dice, level);
    savePurse(dice);

    enterRoom(dice, room);
    // The arena is entered on top of the room, and only in a save where its quest is done.
    if (isQuestDone(story::kArena) && dice.oneIn(8))
        Handheld::enter(GameMode::Arena);
}

const std::vector<Store::Value>& absurdValues() {
    using namespace std::string_literals;
    // Built on the first call and handed out by reference afterwards. The s suffix makes real
    // strings of the literals and keeps what follows the zero byte in the middle of one of them,
    // where a C string would end.
    static const std::vector<Store::Value> values{
        -1,
        -77,
        INT_MIN,
        INT_MAX,
        100000,
        true,
        -1e300,
        3e38,
        ""s,
        "1e300"s,
        "-1e18"s,
        "../\xff\xc3%s%n{}\0,\"\n"s,
        std::string(3000, 'W'),
        "1,wood,2147483647,1,wood,2147483647,0,sword,9,7,nothing,3,-1,,1,1,potionHP,-4,0"s,
    };
    return values;
}

std::vector<std::string> savedKeys() {
    using namespace key;
    std::vector<std::string> keys;
    // Takes any number of keys, whether views or strings. emplace_back is needed because a string
    // is not made from a view implicitly. Keys that are built from an index or a name are
    // represented by sample arguments, such as heroLevel(0).
    const auto add = [&keys](const auto&... more) { (keys.emplace_back(more), ...); };

    add(kCoins, kGems, kMusicVolume, kSoundVolume, kLanguage, kAutoTarget, kReviewState, inventory("main"));
    add(kHealth, kLastCharacter, heroLevel(0), heroExp(0), heroTier(0), heroName(0), heroWeapon(0),
        heroHelmet(0), heroShield(0), heroShoes(0), kPetBunnyOn, kPetCroOn, kPetSlimeOn);
    add(kSavePoint, kCheckPoint, kSpawnSide, kDiskUseTime, kPotSoulCount, kWingBallCount,
        exitTaken(room::kVillage), blockerRaised({1, 2, 3}, 0), potBroken({0, 1, 1}),
        wingBallTaken({0, 0, 0}), killsOfType(toInt(UnitType::Slime)), killsOf("slime"));
    add(kCurrentQuest, kCurrentQuestMet, questDone(story::kOpening), questDone(story::kAlchemist),
        kDailyDrawDay, kDailyAllDoneCount, kDailyAllDoneDay);
    for (int quest = 0; quest < kDailyQuestCount; ++quest)
        add(dailyTarget(quest), dailyDone(quest), dailyRewarded(quest));
    add(kInsuranceEnd, kFreePotionTime, kAttendanceCount, kAlchemyStart, kAlchemyWeapon, weaponsCombined(2));
    add(kTodaysScore, kTodaysScoreDay, kUnsentScore, kUnsentScoreWeapon, kUnsentScoreDay, kLeagueResultDay,
        kLeague, kLeagueGroup);
    add(kMessageBox, kSyncLevel, kSyncExp, kSyncPets, kSyncGems, kSyncCoins, kSyncEquipment, kSyncQuestsDone,
        kSyncCurrentQuest, kSyncMessageBox, kSyncStorage[0]);
    add(kLives, kBombs, kPotions, kVipStones, kNotifications, kButtonSize, kGameExp, kLastWeapon,
        kLastClearedStage, kAdsCounter, weaponUnlocked("0"), weaponPower(0), weaponCollected(0),
        weaponPurchased(0), characterPurchased(0), stars(0, 0), mastery(0), achievementProgress(0),
        digit('g', 0), achievementGoal(0), food(0), weaponInSlot(0), reserveInSlot(0), loadedInSlot(0),
        weaponCritical(0));
    return keys;
}

} // namespace zorp::monkey
