/*
 * Exercises a `Store` on real files: each test writes in a folder of its own, then mostly closes
 * the store and opens another there to see what lasted. Damage is made by overwriting the files,
 * crashes by killing a forked process, and trouble by filling the disk or taking away permissions.
 * A folder takes one open `Store` at a time, so the scopes and temporaries that end a store before
 * the next one opens matter. Changes are set, closed off by `commit`, and confirmed by
 * `waitUntilSaved`.
 */
#include "engine/store/Store.h"

#include "engine/base/Files.h"
#include "support/FullDisk.h"
#include "support/OrdinaryAccess.h"
#include "support/Required.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>
#include <sys/wait.h>

#include <csignal>
#include <thread>

namespace engine {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using testing::HasSubstr;
using testing::ThrowsMessage;

class StoreTest : public testing::Test {
protected:
    // The padding makes the save much longer than one page of 4096 bytes, so that a test can ruin
    // later pages and leave the first whole. The store closes on return, which leaves the folder
    // free to open again.
    void saveCoins(int coins) {
        Store store(folder());
        store.setInt("coins", coins);
        store.setString("padding", std::string(20000, 'x'));
    }

    /// Runs `play` in a process of its own, and kills that `delay` after it has called `ready`.
    void killWhile(std::chrono::microseconds delay,
                   const std::function<void(Store&, std::function<void()> ready)>& play) {
        // The pipe carries no bytes. The child closes its writing end to say that it is ready, and
        // the parent sees that as the end of the stream.
        int signalling[2];
        ASSERT_EQ(pipe(signalling), 0);
        const pid_t child = fork();
        if (child == 0) {
            Store store(folder());
            play(store, [&] { close(signalling[1]); });
            // If `play` returned, the child would otherwise run on into the parent's half of the
            // test.
            pause();
        }
        // The parent must drop its own copy of the writing end, or the read below would never come
        // to the end of the stream.
        close(signalling[1]);
        char byte = 0;
        // Blocks until the child has closed its end, and then gives 0 for the end of the stream.
        EXPECT_EQ(read(signalling[0], &byte, 1), 0);
        close(signalling[0]);
        std::this_thread::sleep_for(delay);
        kill(child, SIGKILL);
        // Waits until the child is really gone, since its store would keep the folder from being
        // opened again.
        waitpid(child, nullptr, 0);
    }

    const fs::path& folder() const { return m_folder.path(); }

    TempFolder m_folder;
};

TEST_F(StoreTest, ValuesComeBackWithTheirTypes) {
    // The hard cases are a string of digits that must not turn into a number, a key with both
    // kinds of quote, and a string of three bytes with a zero in the middle, which needs its
    // length given.
    const std::map<std::string, Store::Value> values{{"flag", true},
                                                     {"count", -7},
                                                     {"time", 1772741700.25},
                                                     {"digits", std::string("007")},
                                                     {"it's \"눈\"", std::string("a\0b", 3)}};
    {
        // This store has to close before the next one opens the same folder.
        Store store(folder());
        for (const auto& [key, value] : values)
            store.set(key, value);
    }
    const Store store(folder());
    for (const auto& [key, value] : values)
        EXPECT_EQ(store.get(key), value) << key;
    EXPECT_EQ(store.recovery(), Store::Recovery::NotNeeded);
}

TEST_F(StoreTest, AValueOfTheWrongTypeIsConvertedOrGivesTheFallback) {
    constexpr int kFallback = 99;
    // Fractions are cut towards zero, so -2.9 gives -2. A string counts only if the whole of it is
    // a number, and 1e12 is beyond an int, so it gives the fallback and not a clipped value.
    const std::pair<Store::Value, int> cases[] = {
        {true, 1},       {-2.9, -2},        {"42", 42},      {"42 gems", kFallback},
        {"", kFallback}, {1e12, kFallback}, {NAN, kFallback}};
    Store store(folder());
    for (const auto& [value, expected] : cases) {
        store.set("key", value);
        EXPECT_EQ(store.getInt("key", kFallback), expected) << store.getString("key");
    }
}

// A sword costs 10 coins, and the two changes of one purchase are made on either side of a `flush`
// and a pause. Only `commit` ends the frame, so a kill between them must not leave a paid coin
// without its sword.
TEST_F(StoreTest, AKilledProcessKeepsWholeFramesOnly) {
    constexpr int kPrice = 10;
    int swords = 0;
    for (int round = 0; round < 25; ++round) {
        // The delays run from 0 to 24 * 311 = 7464 microseconds, so that the kills land at
        // different points of the loop.
        killWhile(round * 311us, [](Store& store, const auto& ready) {
            for (bool first = true;; first = false) {
                store.setInt("coins", store.getInt("coins") - kPrice);
                store.flush();
                std::this_thread::sleep_for(100us);
                store.setInt("swords", store.getInt("swords") + 1);
                store.commit();
                // Only the first pass waits for the disk; later ones run on, so the kill can come
                // while saving is under way. The wait before `ready` also ensures that each round
                // saves at least one more sword.
                if (first && store.waitUntilSaved())
                    ready();
            }
        });
        const Store store(folder());
        ASSERT_EQ(store.recovery(), Store::Recovery::NotNeeded);
        ASSERT_GT(store.getInt("swords"), swords);
        swords = store.getInt("swords");
        // With 4 swords the coins must be -40; -50 would mean that half a frame was loaded.
        ASSERT_EQ(store.getInt("coins"), -kPrice * swords);
    }
}

TEST_F(StoreTest, ADamagedFileIsSetAsideAndTheLastGoodCopyLoaded) {
    constexpr std::size_t kFirstPage = 4096;
    saveCoins(5);
    const std::string good = required(readFile(folder() / "save.db"), "the save");
    // In turn: text in place of a database, an empty file, a file cut in half, and one whose first
    // page is whole while all after it is overwritten.
    const std::string damaged[] = {"not a database, though it is long enough to have the header of one", "",
                                   good.substr(0, good.size() / 2),
                                   good.substr(0, kFirstPage) +
                                       std::string(good.size() - kFirstPage, '\xff')};
    int number = 0;
    for (const std::string& bytes : damaged) {
        m_folder.write("save.db", bytes);
        const Store store(folder());
        EXPECT_EQ(store.recovery(), Store::Recovery::LastGoodCopy);
        EXPECT_EQ(store.getInt("coins"), 5);
        // The number goes up with each damaged file, so the third is kept as `save.db.damaged-3`
        // and does not replace the earlier ones.
        EXPECT_TRUE(readFile(folder() / ("save.db.damaged-" + std::to_string(++number))) == bytes);
    }
}

TEST_F(StoreTest, WithoutAGoodCopyItStartsOverAndKeepsBothFiles) {
    m_folder.write("save.db", "ruined");
    m_folder.write("save.backup.db", "ruined too");
    // The temporary store closes at the end of the statement, before the files are read and the
    // folder is used again.
    EXPECT_EQ(Store(folder()).recovery(), Store::Recovery::StartedOver);
    EXPECT_EQ(readFile(folder() / "save.db.damaged-1"), "ruined");
    EXPECT_EQ(readFile(folder() / "save.backup.db.damaged-1"), "ruined too");

    saveCoins(3);
    EXPECT_EQ(Store(folder()).getInt("coins"), 3);
}

TEST_F(StoreTest, AFullDiskIsReportedAndLosesNothing) {
    saveCoins(1);
    {
        // Held in an optional so that the disk can get its room back while the store is still
        // open.
        std::optional<FullDisk> fullDisk(std::in_place);
        Store store(folder());
        store.setInt("coins", 2);
        store.setInt("gems", 7);
        store.commit();
        const bool saved = store.waitUntilSaved();
        const bool failing = store.isFailing();
        // Replaces a value whose commit has already failed. The gems are not set again, so they
        // can reach the disk only if the store kept the failed changes.
        store.setInt("coins", 3);
        store.commit();
        fullDisk.reset();
        EXPECT_FALSE(saved);
        EXPECT_TRUE(failing);

        // Waits at most 1000 * 10 ms, or ten seconds, and stops as soon as the store has
        // recovered.
        for (int i = 0; i < 1000 && store.isFailing(); ++i)
            std::this_thread::sleep_for(10ms);
        EXPECT_FALSE(store.isFailing());
    }
    const Store store(folder());
    EXPECT_EQ(store.getInt("coins"), 3);
    EXPECT_EQ(store.getInt("gems"), 7);
}

TEST_F(StoreTest, EveryRefusalToSaveInPlayNamesItsCauseAndIsTriedAgainUntilItPasses) {
    // Declared outside the table because the functions of the full disk case fill and empty it by
    // reference.
    std::optional<FullDisk> fullDisk;
    struct Refusal {
        const char* name;
        std::function<void(const fs::path& place)> refuse;
        std::function<void(const fs::path& place)> allow;
        Store::Trouble trouble;
    };
    // Once open, the save keeps the files that it writes to, and no other program may touch them. So a new
    // save's first write, which makes its journal, is the one that a read-only folder refuses.
    const Refusal refusals[] = {
        {"read-only folder",
         [](const fs::path& place) { fs::permissions(place, fs::perms::owner_read | fs::perms::owner_exec); },
         [](const fs::path& place) { fs::permissions(place, fs::perms::owner_all); },
         Store::Trouble::ReadOnlyFolder},
        {"full disk", [&](const fs::path&) { fullDisk.emplace(); },
         [&](const fs::path&) { fullDisk.reset(); }, Store::Trouble::DiskFull},
    };
    // Permission bits do not hold back a process with root's rights, so the read-only folder would
    // refuse nothing without ordinary ones.
    const OrdinaryAccess asAPlayer;
    for (const Refusal& refusal : refusals) {
        SCOPED_TRACE(refusal.name);
        const fs::path place = folder() / refusal.name;
        {
            Store store(place);
            // Comes after the store is open, as opening it is what makes the folder.
            refusal.refuse(place);
            store.setInt("coins", 2);
            store.commit();
            EXPECT_FALSE(store.waitUntilSaved());
            EXPECT_EQ(store.trouble(), refusal.trouble);

            // Nothing is set or committed after this, so the save can only come from the store's
            // own new attempt.
            refusal.allow(place);
            for (int i = 0; i < 300 && store.isFailing(); ++i)
                std::this_thread::sleep_for(10ms);
            EXPECT_EQ(store.trouble(), Store::Trouble::None) << "it gave up";
        }
        EXPECT_EQ(Store(place).getInt("coins"), 2);
    }
}

TEST_F(StoreTest, AReadOnlySaveIsRefusedAtStartForWhatItIs) {
    saveCoins(1);
    fs::permissions(folder() / "save.db", fs::perms::owner_read);
    {
        // Lasts only for the attempt to open; the permissions are put back after it has ended.
        const OrdinaryAccess asAPlayer;
        EXPECT_THAT([&] { Store{folder()}; },
                    ThrowsMessage<std::runtime_error>(HasSubstr(": save.db is read-only")));
    }
    fs::permissions(folder() / "save.db", fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(Store(folder()).getInt("coins"), 1);
}

TEST_F(StoreTest, WritingAnUnchangedValueLeavesTheDiskAlone) {
    saveCoins(1);
    Store store(folder());
    // Made after the store has opened, and destroyed before it closes, so only the calls between
    // meet a full disk. A write would fail there, so a successful wait shows that none was needed.
    const FullDisk fullDisk;
    store.setInt("coins", 1);
    store.flush();
    store.commit();
    EXPECT_TRUE(store.waitUntilSaved());
}

TEST_F(StoreTest, ASecondInstanceAndAnUnusableFolderAreRefused) {
    const Store first(folder());
    EXPECT_THAT([&] { Store second(folder()); },
                ThrowsMessage<std::runtime_error>(HasSubstr("already running")));
    // The path leads through an ordinary file, so no folder can be made there.
    EXPECT_THAT([&] { Store inFile(m_folder.write("file", "") / "save"); },
                ThrowsMessage<std::runtime_error>(HasSubstr("cannot use the save folder")));
}

} // namespace
} // namespace engine
