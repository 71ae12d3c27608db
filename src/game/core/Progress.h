#pragma once

#include <string_view>

namespace zorp {

/// The events of the npcEvent table that the code knows by number.
namespace story {
inline constexpr int kOpening = 0;
inline constexpr int kArena = 8;
inline constexpr int kDash = 9;
inline constexpr int kChargedShot = 10;
inline constexpr int kAlchemist = 11;
inline constexpr int kBlockedPass = 99;
inline constexpr int kDragon = 100;
inline constexpr int kFairysSecret = 101;
inline constexpr int kSpring = 102;
inline constexpr int kEventCount = 103;
} // namespace story

inline constexpr int kNoQuest = -1;
inline constexpr int kDailyQuestCount = 4;

bool isQuestDone(int event);
void markQuestDone(int event);
/// The npcEvent row of the running story quest; negative when there is none.
int currentQuest();

/// Adds to a saved counter and returns the new count.
int addToCounter(std::string_view key, int amount = 1);

} // namespace zorp
