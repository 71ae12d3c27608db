// What can happen to the program and its disk. ZORP_KILLS sets the number of kills.

#include "Checks.h"
#include "Dice.h"
#include "game/core/LanguageManager.h"
#include "game/core/Progress.h"
#include "game/core/SaveKeys.h"
#include "game/town/Prices.h"
#include "support/FullDisk.h"
#include "support/Required.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>
#include <sys/wait.h>

#include <thread>

namespace zorp::monkey {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// Ledger::worth() has to come back to this sum after every kill.
constexpr int kPurse = 100000;
constexpr int kHatchetPrice = 100;
constexpr int kSpearFee = 20;
/// With two hatchets, they still fit on the bag's first page.
constexpr int kMostSpears = 7;
// The first room is the one that a walk from the village leads to, and the full disk test relies
// on that order.
constexpr std::string_view kShops[] = {"0_1_2", room::kVillage};
/// A second and a little: the shops finish a purchase, or a combination that is due, within that.
constexpr int kPastTheConfirmation = 55;

/// Every coin that has left the purse is in one of these.
struct Ledger {
    // Reads a save in one go, whether it belongs to the running game or was left behind by a
    // killed one. A start time that is not empty means that a combination is under way.
    explicit Ledger(const Store& save)
        : coins(save.getInt(key::kCoins)), combining(!save.getString(key::kAlchemyStart).empty()) {
        Inventory bag("main");
        bag.parse(save.getString(key::inventory("main")));
        hatchets = bag.getTotalItemCount("hatchet");
        spears = bag.getTotalItemCount("spear");
    }
    int worth() const {
        // A combination under way counts as a finished spear, since its hatchets and fee are
        // already gone. With one hatchet, one spear and one combination, 99460 coins are left, and
        // 99460 + 100 + 2 * 220 makes 100000.
        return coins + hatchets * kHatchetPrice + (spears + combining) * (2 * kHatchetPrice + kSpearFee);
    }

    int coins;
    bool combining;
    int hatchets = 0;
    int spears = 0;
};

void openAccount(Store& save) {
    save.setInt(key::kCoins, kPurse);
    save.setString(key::inventory("main"), "");
    // A combination left over from before would add 220 to a purse that is full again.
    save.setString(key::kAlchemyStart, "");
    save.setString(key::kAlchemyWeapon, "");
    save.setString(key::kSavePoint, room::kVillage);
    save.setInt(key::kReviewState, -1);
    save.setBool(key::questDone(story::kAlchemist), true);
}

void buyHatchet(Handheld& handheld) {
    hud()->showShopLayer("smith");
    handheld.press(kA);
    // Held long enough for the purchase to go through before B is pressed.
    handheld.press(kA, kPastTheConfirmation);
    handheld.press(kB);
}

void combineHatchets(Handheld& handheld) {
    const Ledger ledger(store());
    hud()->showAlchyShop();
    // A kill can leave a combination under way. Its hatchets are already spent, so only the
    // waiting remains.
    if (!ledger.combining) {
        for (int slot = 0; slot < 2; ++slot) {
            handheld.press(kA);
            // Counts on the spears lying before the hatchets: with three spears, the first hatchet
            // is in btnSlot3.
            handheld.tap(
                hud()->m_currentPopup->need(fmt::format("btnSlot{}", ledger.spears))->screenBox().centre());
            handheld.press(Key::Right);
        }
        handheld.press(kA);
    }
    drive::passTime(kSecondsPerDay);
    handheld.run(kPastTheConfirmation);
    handheld.press(kB);
}

void walkToTheOtherShops(Handheld& handheld) {
    const Direction side = world()->m_currentRoom == room::kVillage ? Direction::Left : Direction::Right;
    // Doors carry their side as a tag. The room must have one on this side, as the result is used
    // at once.
    world()->exitMap(*std::ranges::find(world()->m_doors, toInt(side), &Node::tag));
    handheld.run(10);
}

// Never returns, and ends only with the process. The ledger is read anew each round, so a game
// started after a kill carries on from whatever that left: two purchases, then a combination. With
// seven spears and no pair of hatchets it only walks.
void tradeForEver(Handheld& handheld) {
    Handheld::enter();
    for (;; walkToTheOtherShops(handheld)) {
        const Ledger ledger(store());
        if (ledger.combining || ledger.hatchets >= 2)
            combineHatchets(handheld);
        else if (ledger.spears < kMostSpears)
            buyHatchet(handheld);
    }
}

class MishapTest : public testing::Test {
protected:
    MishapTest() {
        // Closed again at the end of the constructor, before any game opens the same folder.
        Store save(folder());
        openAccount(save);
    }
    const fs::path& folder() const { return m_folder.path(); }

    /// Trades in a process of its own, and kills that a while after it has shown so many frames.
    void killAfter(int frames, std::chrono::microseconds delay) {
        // The child closes its writing end at the chosen frame, and the parent's read() then
        // returns 0. A child that dies early closes it too, so the parent cannot wait for ever.
        int ticks[2];
        ASSERT_EQ(pipe(ticks), 0);
        const pid_t child = fork();
        if (child == 0) {
            // An exception must not unwind into the parent's test code, which the child has a copy
            // of. With noexcept it aborts the child, and the last check below reports that.
            [&]() noexcept {
                Handheld handheld(folder());
                handheld.afterFrame = [&] {
                    if (handheld.frames() == frames)
                        close(ticks[1]);
                };
                tradeForEver(handheld);
            }();
        }
        // While the parent held this end open, read() would never see the end of the pipe.
        close(ticks[1]);
        if (char byte = 0; frames > 0) {
            EXPECT_EQ(read(ticks[0], &byte, 1), 0);
        }
        std::this_thread::sleep_for(delay);
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        close(ticks[0]);
        // If the child was already dead, the kill changes nothing and the status still tells how
        // it really ended.
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "it ended by itself";
    }

    static bool shows(std::string_view textKey) {
        return director().overlay() && std::ranges::any_of(nodesUnder(director().overlay()), [&](Node* node) {
                   const auto* label = dynamic_cast<Label*>(node);
                   return label && label->text() == textOf(textKey);
               });
    }

    TempFolder m_folder;
};

TEST_F(MishapTest, AKilledGameLeavesNoPurchaseHalfDone) {
    Dice dice(1);
    int spearsMade = 0, spearsBefore = 0;
    for (int kills = 0; kills < setting("ZORP_KILLS", 20); ++kills) {
        // One kill in five comes within 60 ms of the fork, to hit the start of the program. The
        // others wait for a frame and then up to 2 ms more, to land at any point within the work
        // of a frame.
        if (dice.oneIn(5))
            killAfter(0, dice.below(60) * 1ms);
        else
            killAfter(dice.between(1, 400), dice.below(2000) * 1us);

        Store save(folder());
        const Ledger ledger(save);
        // The save itself must be whole. Falling back on a copy would hide a torn write.
        ASSERT_EQ(save.recovery(), Store::Recovery::NotNeeded) << "kill " << kills;
        ASSERT_EQ(ledger.worth(), kPurse) << "kill " << kills;
        ASSERT_THAT(kShops, testing::Contains(save.getString(key::kSavePoint)));
        ASSERT_GE(ledger.spears, spearsBefore);
        // Adds only what this round made: going from three spears to four adds one.
        spearsMade += ledger.spears - std::exchange(spearsBefore, ledger.spears);
        // The child buys nothing more at this number, so the account starts afresh. The old count
        // has to go as well, or the next round would seem to have lost spears.
        if (ledger.spears == kMostSpears) {
            openAccount(save);
            spearsBefore = 0;
        }
    }
    // Without a finished spear, the kills would have tested hardly more than starts and purchases.
    EXPECT_GT(spearsMade, 0);
    fmt::print("{} spears were made\n", spearsMade);
}

TEST_F(MishapTest, ASaveCutShortGivesWayToTheLastGoodCopy) {
    {
        // This block ends the game before the file is read.
        Handheld handheld(folder());
        Handheld::enter();
        buyHatchet(handheld);
    }
    const std::string whole = required(readFile(folder() / "save.db"), "the save");
    for (const std::size_t length : {std::size_t{0}, std::size_t{60}, whole.size() / 2, whole.size() - 1}) {
        SCOPED_TRACE(length);
        m_folder.write("save.db", whole.substr(0, length));
        Handheld handheld(folder());
        handheld.run();
        EXPECT_TRUE(shows("host save restored"));
        // Shows that the copy is recent enough to hold the last purchase.
        EXPECT_EQ(Ledger(store()).hatchets, 1);
        EXPECT_EQ(Ledger(store()).worth(), kPurse);
        checkNotStuck(handheld);
    }
}

TEST_F(MishapTest, AFullDiskIsAnnouncedAndLosesNoPurchase) {
    std::optional<FullDisk> fullDisk(std::in_place);
    Handheld handheld(folder());
    Handheld::enter();
    store().waitUntilSaved();
    handheld.run();
    // Read before checkNotStuck(), whose presses may close the message.
    const bool told = shows("host disk failing");
    checkNotStuck(handheld);
    buyHatchet(handheld);
    walkToTheOtherShops(handheld);
    // From here on the disk has room again, while the same game is still running with what it
    // could not write.
    fullDisk.reset();
    EXPECT_TRUE(told);

    // Reads everything back from the disk, so the checks below cannot be met from memory.
    handheld.restart();
    EXPECT_EQ(Ledger(store()).hatchets, 1);
    EXPECT_EQ(Ledger(store()).worth(), kPurse);
    EXPECT_EQ(store().getString(key::kSavePoint), kShops[0]);
}

} // namespace
} // namespace zorp::monkey
