/*
 * Picks the bot's next goal from the state of the game and adds the first door to take towards it.
 * `chooseErrand()` goes down a fixed list of priorities, and each branch ends in a visit or, when
 * something is lacking, in a hunt chosen by `gather()`. No plan is kept between calls, so a goal
 * changes as soon as the game does.
 */
#include "Errands.h"

#include "Belongings.h"
#include "Fighting.h"

namespace zorp::bot {
namespace {

/// How many of each of its three drops a kill leaves, on average.
constexpr std::array kDropsPerKill{0.9, 0.42, 0.18};
constexpr double kSecondsBetweenKills = 3;
/// A room whose monsters kill in five blows counts as twice the work.
constexpr double kComfortableBlows = 5;
// With fewer free slots than this, selling comes before quests.
constexpr int kSlotsKeptFree = 4;
/// It pays well, but nobody would pick that fight for the pay.
constexpr std::string_view kRedDragon = "red_dragon_head";
constexpr const char* kBlackDragon = "evil_dragon_head";

// Each monster gives these through columns of its own row, not as drops.
bool isPaidByAll(const std::string& wanted) {
    return wanted == QuestRow::kExp || wanted == QuestRow::kCoin;
}

/// How much of it a kill of that monster brings.
double yieldOf(const std::string& monster, const std::string& wanted) {
    if (isPaidByAll(wanted))
        return monster == kRedDragon ? 0 : world().getUnitStat(monster, wanted);
    // A quest can ask for the monster itself, and then a kill counts as one. Drops add up: the
    // same item as first and third drop yields 0.9 + 0.18 = 1.08.
    double yield = monster == wanted ? 1 : 0;
    for (int tier = 0; tier < std::ssize(kDropsPerKill); ++tier)
        yield += world().getUnitDropItem(monster, tier) == wanted ? kDropsPerKill[tier] : 0;
    return yield;
}

double secondsToKill(const std::string& monster) {
    return kSecondsBetweenKills + kSecondsPerSwing * swingsToKill(monster);
}

/// In the room where that takes least time, the walk there included.
Errand gather(const Atlas& atlas, const Amount& lacking) {
    Errand best{.purpose = fmt::format("get {} {}", lacking.count, lacking.name),
                .isGrinding = isPaidByAll(lacking.name)};
    double least = std::numeric_limits<double>::max();
    for (const auto& [name, route] : atlas.routes()) {
        std::set<std::string> prey;
        double yield = 0;
        double round = 0;
        for (const auto& [monster, count] : atlas.room(name).residents) {
            if (!world().m_unitStat.contains(monster))
                continue;
            // All monsters of the room cost time, prey or not, because `strike()` hits whatever is
            // in line. Only prey adds to the yield.
            round += count * secondsToKill(monster);
            if (const double each = yieldOf(monster, lacking.name); each > 0) {
                yield += count * each;
                prey.insert(monster);
            }
        }
        if (prey.empty())
            continue;
        // The fourth power leaves easy rooms alone and rules out hard ones: a blow of 0.1 of the
        // health gives about 1.06, 0.2 gives 2, and 0.4 gives 17.
        const double risk = 1 + std::pow(kComfortableBlows * dangerOf(atlas.room(name)), 4);
        // An average, so it may be a fraction: 6 lacking at a yield of 4 makes 1.5 rounds.
        const double rounds = lacking.count / yield;
        const double seconds = route.seconds + rounds * (round + world().m_respawnDelay) * risk;
        if (seconds < least) {
            least = seconds;
            best.room = name;
            best.prey = prey;
        }
    }
    if (best.room.empty())
        throw std::runtime_error(fmt::format("nothing within reach yields \"{}\"", lacking.name));
    return best;
}

Errand visit(const Atlas& atlas, const std::string& character) {
    // Someone present in this room is met here, even if the maps place them elsewhere or nowhere;
    // `homeOf()` would throw for the latter.
    return {.room = world().getNPC(character) ? world().m_currentRoom : atlas.homeOf(character),
            .character = character,
            .purpose = "see " + character};
}

/// Gathers the first thing that is lacking, and with nothing lacking goes to the one who asked.
Errand deliver(const Atlas& atlas, std::span<const Amount> amounts, const std::string& character) {
    for (const auto& [name, count] : amounts) {
        // An item for which `questProgress()` gives no value counts as complete, so it is never
        // hunted for.
        const int held =
            name == QuestRow::kCoin ? game().getCoin() : world().questProgress(name).value_or(count);
        if (held < count)
            return gather(atlas, {name, count - held});
    }
    return visit(atlas, character);
}

/// The easiest of what the characters have on offer. Rows without a level limit begin by themselves.
std::optional<QuestRow> nextQuest() {
    const auto rows = QuestRow::allOf(world().m_npcEvent);
    // Levels are the outer loop, so the quest that opens at the lowest level comes first, and
    // table order decides between equals.
    for (int level = 0; level <= HelloWorld::getHeroLevel(); ++level)
        for (const QuestRow& row : rows)
            if (row.hasLevelLimit() && row.isOpenAt(level))
                return row;
    return std::nullopt;
}

// Evolving waits until the level cap is reached and some unfinished quest is still closed at that
// cap, for example one from level 12 under a cap of 10.
bool mustEvolve() {
    const int cap = world().getHeroMaxLevel();
    const auto isBeyondCap = [cap](const QuestRow& row) {
        return !isQuestDone(row.event()) && !row.isOpenAt(cap);
    };
    return HelloWorld::getHeroLevel() >= cap &&
           std::ranges::any_of(QuestRow::allOf(world().m_npcEvent), isBeyondCap);
}

// The order of the checks is the priority. The afterlife comes first because the ordinary errands
// below would look for rooms and characters elsewhere. Healing and making room in the bag come
// before the running quest, and a new quest is taken only when none is running.
Errand chooseErrand(const Atlas& atlas) {
    const bool inAfterlife = world().m_currentRoom == room::kAfterlife;
    if (inAfterlife && !world().getNPC("john"))
        return {.room = world().m_currentRoom, .prey = {kBlackDragon}, .purpose = "slay the black dragon"};
    if (inAfterlife)
        return visit(atlas, "john");

    if (world().getNPC("floppy disk") && hero().m_hp < hero().m_maxHp * 3 / 4)
        return visit(atlas, "floppy disk");
    if (bag().getMaxSlotCount() - bag().getOccupiedSlotCount() < kSlotsKeptFree && slotToSell())
        return visit(atlas, "smith");
    if (const auto quest = QuestRow::running(world().m_npcEvent))
        return deliver(atlas, quest->requirements(), quest->client());
    if (mustEvolve())
        return deliver(atlas, evolutionCost(HelloWorld::getHeroTier()), "doctor");
    // In a dungeon this waits, so that a purchase does not break off the visit there.
    if (goodToBuy() && !RoomId::of(world().m_currentRoom).isDungeon())
        return visit(atlas, "smith");
    if (const auto quest = nextQuest())
        return visit(atlas, quest->client());

    const int toNextLevel = HelloWorld::getMaxExp(HelloWorld::getHeroLevel()) - HelloWorld::getHeroExp();
    return gather(atlas, {std::string(QuestRow::kExp), toNextLevel});
}

} // namespace

Errand nextErrand(const Atlas& atlas) {
    Errand errand = chooseErrand(atlas);
    if (errand.room == world().m_currentRoom)
        return errand;
    const auto routes = atlas.routes();
    // A room can be missing from the routes while the blocked pass is shut.
    if (!routes.contains(errand.room))
        throw std::runtime_error(fmt::format("no road to {} to {}", errand.room, errand.purpose));
    errand.exit = routes.at(errand.room).firstExit;
    return errand;
}

} // namespace zorp::bot
