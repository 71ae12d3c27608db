/*
 * Reads and writes quest flags, the running quest and counters straight in the store, with no copy
 * in memory.
 */
#include "game/core/Progress.h"

#include "game/core/Numbers.h"
#include "game/core/SaveKeys.h"

namespace zorp {

bool isQuestDone(int event) {
    return store().getBool(key::questDone(event));
}

void markQuestDone(int event) {
    store().setBool(key::questDone(event), true);
}

int currentQuest() {
    return store().getInt(key::kCurrentQuest, kNoQuest);
}

int addToCounter(std::string_view key, int amount) {
    // A counter at the int maximum stays there instead of turning negative.
    const int count = clampedSum(store().getInt(key), amount);
    store().setInt(key, count);
    return count;
}

} // namespace zorp
