/*
 * Names the entries of the saved game: constants for single values, and functions that build the
 * key where there is one value per hero, room, quest, weapon or the like. All keys share one
 * store, so a new one must differ from the texts here and from what the builders can produce. The
 * builders return a new string, which must outlive any string_view taken of it; killsOf() alone
 * returns a view.
 */
#pragma once

#include "game/core/RoomId.h"

#include <fmt/format.h>

#include <string>
#include <string_view>

/// Every key of the saved game. The spellings, slips included, are in players' saves and never change.
namespace zorp::key {

// Purse and settings
inline constexpr std::string_view kCoins = "coinCount";
inline constexpr std::string_view kGems = "KEY_GEM_COUNT";
// The constant and its text are spelled differently here and in several places below. The text is
// what counts: with a corrected spelling, the value already saved would no longer be found.
inline constexpr std::string_view kMusicVolume = "MusicVolumn";
inline constexpr std::string_view kSoundVolume = "SoundVolumn";
inline constexpr std::string_view kLanguage = "SelectedLanguage";
inline constexpr std::string_view kAutoTarget = "AUTO_TARGET_SELECTED";
inline constexpr std::string_view kReviewState = "KEY_REVIEW_STATE";
// The bag's name comes first: "bag" gives "bag_inventory_data". Two inventories of the same name
// would overwrite each other's save.
inline std::string inventory(std::string_view name) {
    return fmt::format("{}_inventory_data", name);
}

// The hero
inline constexpr std::string_view kHealth = "KEY_LAST_SAVE_HEALTH";
inline constexpr std::string_view kLastCharacter = "LastCharacter";
// Hero 2 has "KEY_HERO_LEVEL_2". The number is part of the key, so renumbering the heroes would
// hand each one another's progress.
inline std::string heroLevel(int hero) {
    return fmt::format("KEY_HERO_LEVEL_{}", hero);
}
inline std::string heroExp(int hero) {
    return fmt::format("KEY_HERO_EXP_{}", hero);
}
inline std::string heroTier(int hero) {
    // Unlike the other hero keys, this one is in lower case and has no "KEY_" in front.
    return fmt::format("hero_tier_{}", hero);
}
inline std::string heroName(int hero) {
    return fmt::format("KEY_HERO_NAME_{}", hero);
}
inline std::string heroWeapon(int hero) {
    return fmt::format("KEY_HERO_WEAPON_{}", hero);
}
inline std::string heroHelmet(int hero) {
    return fmt::format("KEY_HERO_HELMET_{}", hero);
}
inline std::string heroShield(int hero) {
    return fmt::format("KEY_HERO_SHIELD_{}", hero);
}
inline std::string heroShoes(int hero) {
    return fmt::format("KEY_HERO_SHOES_{}", hero);
}
// The pets have a constant each instead of a builder with a number, so a new pet needs a key of
// its own here.
inline constexpr std::string_view kPetBunnyOn = "KEY_PET_BUNNY_ON";
inline constexpr std::string_view kPetCroOn = "KEY_PET_CRO_ON";
inline constexpr std::string_view kPetSlimeOn = "KEY_PET_SLIME_ON";

// The world
inline constexpr std::string_view kSavePoint = "KEY_LAST_SAVE_POINT";
inline constexpr std::string_view kCheckPoint = "KEY_LAST_CHECK_POINT";
inline constexpr std::string_view kSpawnSide = "KEY_NEXT_SPAWN_DIRECTION";
inline constexpr std::string_view kDiskUseTime = "KEY_LAST_DIST_USE_TIME";
inline constexpr std::string_view kPotSoulCount = "KEY_POT_SOUL_COUNT";
inline constexpr std::string_view kWingBallCount = "KEY_WINGBALL_COUNT";
// Takes the room as text, not as a RoomId, so that a place off the grid such as "purgatory" keeps
// an entry of its own.
inline std::string exitTaken(std::string_view room) {
    return fmt::format("KEY_TRANSPORT_SPWAN_DIRECTION_{}", room);
}
// Index 1 in room 3_0_4 gives "blocker_on_3_0_4_1". Places off the grid all become the same RoomId
// and so would share the key "blocker_on_0_-1_-1_1".
inline std::string blockerRaised(RoomId room, int index) {
    return fmt::format("blocker_on_{}_{}", room.text(), index);
}
inline std::string potBroken(RoomId room) {
    return "KEY_POT_BROKEN_FORMAT_" + room.text();
}
inline std::string wingBallTaken(RoomId room) {
    return "KEY_WINGBALL_COLLECT_FORMAT_" + room.text();
}
// Keyed by the type's number, apart from killsOf() below, which goes by name; the two counts are
// separate entries.
inline std::string killsOfType(int unitType) {
    return fmt::format("KEY_ENEMY_KILL_COUNT_FORMAT_{}", unitType);
}
/// The kills that count for the running quest are kept under the monster's bare name.
inline std::string_view killsOf(std::string_view unitName) {
    // The view points into the caller's own text and is valid only as long as that is. With no
    // prefix to set it apart, a monster's name must not equal another key.
    return unitName;
}

// Quests
inline constexpr std::string_view kCurrentQuest = "CurrentQuestID";
// Concerns the running quest only, and is a different entry from the flag that questDone() gives
// each event.
inline constexpr std::string_view kCurrentQuestMet = "KEY_CURRENT_QUEST_DONE";
// The number is the event's, so event 100 has "KEY_QUEST_DONE_100". Moving an event to another
// number would leave its flag behind for whichever event takes the old one.
inline std::string questDone(int event) {
    return fmt::format("KEY_QUEST_DONE_{}", event);
}
inline constexpr std::string_view kDailyDrawDay = "KEY_DAILY_QUEST_SET_DAY";
inline constexpr std::string_view kDailyAllDoneCount = "KEY_DAILY_QUEST_ALL_DONE_COUNT";
// This text is the one above with an ending added; the count and its day are two entries.
inline constexpr std::string_view kDailyAllDoneDay = "KEY_DAILY_QUEST_ALL_DONE_COUNT_DAY_CHECK";
inline std::string dailyTarget(int quest) {
    return fmt::format("KEY_DAILY_QUEST_TARGET_FORMAT_{}", quest);
}
inline std::string dailyDone(int quest) {
    return fmt::format("KEY_DAILY_QUEST_DONE_FORMAT_{}", quest);
}
inline std::string dailyRewarded(int quest) {
    return fmt::format("KEY_DAILY_QUEST_REWARD_RECEIVED_FORMAT_{}", quest);
}

// Services
inline constexpr std::string_view kInsuranceEnd = "KEY_INSURANCE_END_TIME";
inline constexpr std::string_view kFreePotionTime = "KEY_LAST_POTION_BY_VIDEO_TIME";
inline constexpr std::string_view kAttendanceCount = "KEY_CONTINOUS_ATTEND_COUNT";
inline constexpr std::string_view kAlchemyStart = "KEY_ALCHY_COMBINE_START_TIME";
inline constexpr std::string_view kAlchemyWeapon = "KEY_ALCHY_COMBINING_ITEM_NAME";
// No underscore comes before the number: index 3 gives "KEY_WEAPON_COMBINE_COUNT_FORMAT3".
inline std::string weaponsCombined(int index) {
    return fmt::format("KEY_WEAPON_COMBINE_COUNT_FORMAT{}", index);
}

// The arena
/// The best score that the league has stored on the date of `kTodaysScoreDay`. A save without that date holds
/// the last run's score, of a day that nobody knows any more.
inline constexpr std::string_view kTodaysScore = "TodaysScore";
inline constexpr std::string_view kTodaysScoreDay = "KEY_TODAYS_SCORE_DAY";
/// A run's score that the league has not stored yet: the best of its league's date, with that run's weapon.
inline constexpr std::string_view kUnsentScore = "KEY_UNSENT_SCORE";
inline constexpr std::string_view kUnsentScoreWeapon = "KEY_UNSENT_SCORE_WEAPON";
inline constexpr std::string_view kUnsentScoreDay = "KEY_UNSENT_SCORE_DAY";
inline constexpr std::string_view kLeagueResultDay = "KEY_LEAGUE_RESULT_RECEIVED_DAY";
inline constexpr std::string_view kLeague = "KEY_CURRENT_COLOSSEUM_LEAGUE";
// Begins with the whole text of `kLeague`, so a search by prefix would find both.
inline constexpr std::string_view kLeagueGroup = "KEY_CURRENT_COLOSSEUM_LEAGUE_INDEX";

// The player's record on the server
inline constexpr std::string_view kMessageBox = "KEY_MESSAGE_BOX";
inline constexpr std::string_view kSyncLevel = "KEY_LEVEL_SYNC_NEEDED";
inline constexpr std::string_view kSyncExp = "KEY_EXP_SYNC_NEEDED";
inline constexpr std::string_view kSyncPets = "KEY_PET_IN_USE_SYNC_NEEDED";
inline constexpr std::string_view kSyncGems = "KEY_GEM_SYNC_NEEDED";
// The text says GOLD, while the purse's own key for coins is "coinCount".
inline constexpr std::string_view kSyncCoins = "KEY_GOLD_SYNC_NEEDED";
inline constexpr std::string_view kSyncEquipment = "KEY_EQUIPMENT_SYNC_NEEDED";
inline constexpr std::string_view kSyncQuestsDone = "KEY_QUEST_DONE_SYNC_NEEDED";
inline constexpr std::string_view kSyncCurrentQuest = "KEY_CURRENT_QUEST_SYNC_NEEDED";
inline constexpr std::string_view kSyncMessageBox = "KEY_MESSAGE_BOX_SYNC_NEEDED";
// The position in the array must match the number in the text: entry 2 is
// "KEY_STORAGE2_SYNC_NEEDED". Valid indices are 0 to 3.
inline constexpr std::string_view kSyncStorage[] = {"KEY_STORAGE0_SYNC_NEEDED", "KEY_STORAGE1_SYNC_NEEDED",
                                                    "KEY_STORAGE2_SYNC_NEEDED", "KEY_STORAGE3_SYNC_NEEDED"};

// Kept from the stage-based game
inline constexpr std::string_view kLives = "LifeKey";
inline constexpr std::string_view kBombs = "Bomb_Count";
inline constexpr std::string_view kPotions = "Potion_Count";
inline constexpr std::string_view kVipStones = "KEY_VIP_STONE_COUNT";
inline constexpr std::string_view kNotifications = "NotificationOn";
inline constexpr std::string_view kButtonSize = "ButtonSize";
inline constexpr std::string_view kGameExp = "GExp";
inline constexpr std::string_view kLastWeapon = "LastWeapon";
inline constexpr std::string_view kLastClearedStage = "LastClearStage";
inline constexpr std::string_view kAdsCounter = "AdsCounter";
inline constexpr std::string_view kTotalKills = "KC";
inline constexpr std::string_view kTotalStars = "Tt_SC";
// The letters keep the two numbers apart: chapter 1, stage 12 is "T1S12C" and chapter 11, stage 2
// is "T11S2C". Without them both would read 112.
inline std::string bestStars(int chapter, int stage) {
    return fmt::format("T{}S{}C", chapter, stage);
}
// The word "Format" is part of the stored key, not a placeholder: jewel 5 has
// "JewelCollectedFormat5".
inline std::string jewelCollected(int jewel) {
    return fmt::format("JewelCollectedFormat{}", jewel);
}
inline std::string weaponUnlocked(std::string_view lock) {
    return fmt::format("Key_{}_Unlocked", lock);
}
inline std::string weaponPower(int weapon) {
    return fmt::format("Weapon_Pwr_{}", weapon);
}
// Collected and purchased are separate entries, and only the second has an underscore:
// "WeaponCollected4" but "WeaponPurchased_4".
inline std::string weaponCollected(int weapon) {
    return fmt::format("WeaponCollected{}", weapon);
}
inline std::string weaponPurchased(int weapon) {
    return fmt::format("WeaponPurchased_{}", weapon);
}
inline std::string characterPurchased(int character) {
    return fmt::format("CharacterPurchased_{}", character);
}
// Not the same entry as bestStars(): chapter 2, stage 3 is "StarCount_2_3" here and "T2S3C" there.
inline std::string stars(int chapter, int stage) {
    return fmt::format("StarCount_{}_{}", chapter, stage);
}
inline std::string mastery(int stage) {
    return fmt::format("StageMaster_{}", stage);
}
inline std::string achievementProgress(int index) {
    return fmt::format("Achievement_Current_{}", index);
}
// The counter must stay a char, which is written as its letter: 'K' and 2 give "K2". As an int it
// would be written as its character code.
inline std::string digit(char counter, int place) {
    return fmt::format("{}{}", counter, place);
}
// Goes with achievementProgress() of the same index; the two numbers of an achievement are stored
// apart.
inline std::string achievementGoal(int index) {
    return fmt::format("Achievement_Goal_{}", index);
}
inline std::string food(int kind) {
    return fmt::format("FOOD_{}", kind);
}
inline std::string weaponInSlot(int slot) {
    return fmt::format("WeaponInSlot{}", slot);
}
// The reserve's key says only "BulletCount"; the rounds already loaded have their own key below.
// Both use the slot number of weaponInSlot(), so moving a weapon to another slot means moving
// three entries.
inline std::string reserveInSlot(int slot) {
    return fmt::format("BulletCountAtSlot{}", slot);
}
inline std::string loadedInSlot(int slot) {
    return fmt::format("LoadedBulletCountAtSlot{}", slot);
}
// Differs from weaponPower() only in "Cri" for "Pwr", with the same weapon number at the end.
inline std::string weaponCritical(int weapon) {
    return fmt::format("Weapon_Cri_{}", weapon);
}

} // namespace zorp::key
