#include "desktop/Cards.h"
#include "desktop/Notices.h"
#include "game/arena/ServerManager.h"
#include "game/core/GameManager.h"
#include "game/core/HostBridge.h"
#include "game/core/LanguageManager.h"
#include "support/FullDisk.h"
#include "support/GameTest.h"
#include "support/OrdinaryAccess.h"

#include <thread>

namespace zorp {
namespace {

using DesktopHostTest = GameTest;
using testing::Contains;

TEST_F(DesktopHostTest, ThePlayerKeepsARandomIdForAsLongAsItsFileIsSound) {
    const std::string id = HostBridge::getPlayerID();
    EXPECT_THAT(id, testing::MatchesRegex("[0-9a-f]{32}"));

    m_options.playerName = "아딘";
    reopen();
    EXPECT_EQ(HostBridge::getPlayerID(), id);
    EXPECT_EQ(HostBridge::getPlayerName(), "아딘");

    // The temporary stream closes at the end of this statement, so the ruined text is in the file
    // before the game reopens. The id must then be a new one, not the file's content.
    std::ofstream(m_options.saveFolder / "player-id") << "../ruined";
    reopen();
    EXPECT_THAT(HostBridge::getPlayerID(), testing::AllOf(testing::SizeIs(32), testing::Ne(id)));
}

TEST_F(DesktopHostTest, TheLeagueIsGivenANameThatEveryListCanShow) {
    // A name that is blank after cleaning becomes Player. In the third case the escape character
    // and the line break go, but the printable [1m after the escape stays.
    const std::pair<std::string, std::string> cases[] = {
        {"", "Player"}, {" \n ", "Player"}, {"\x1b[1mAnn\n", "[1mAnn"}, {"Bo\xe2\x80\xae & Cy", "Bo & Cy"}};
    for (const auto& [given, sent] : cases) {
        m_options.playerName = given;
        reopen();
        EXPECT_EQ(HostBridge::getPlayerName(), sent) << given;
    }
}

TEST_F(DesktopHostTest, TheVideoTakesAllInputForFiveSeconds) {
    m_options.language = "ko";
    reopen();
    writeRoom("0_1_1", "#####\n#.@.#\n#####");
    startIn("0_1_1");
    game().showVideo(VideoPurpose::FreePotion);

    // The key goes down while the video is up, so the room underneath must not take it as held.
    down(Key::Right);
    EXPECT_FALSE(game().m_rightHeld);
    wait(4.9);
    shot("video");
    // After 4.9 of 5 seconds, 0.1 is left and the footer shows 1, so the countdown rounds up. The
    // next 0.1 seconds end the video.
    EXPECT_EQ(labelText("footer"), "보상까지 1초");
    wait(0.1);
    EXPECT_EQ(director().overlay(), nullptr);
}

TEST_F(DesktopHostTest, DamagedFilesAreExplainedAndTheGameStillGetsItsTime) {
    // The open files are replaced, not overwritten, so that closing them mends nothing.
    for (const char* name : {"save.db", "league.db", "league.db-wal"}) {
        std::filesystem::remove(m_options.saveFolder / name);
        std::ofstream(m_options.saveFolder / name) << std::string(5000, '?');
    }
    restart();
    desktop::Notices notices;
    notices.update();
    // The league must have answered before the last check, which expects the time although the
    // league's files were damaged too.
    http().awaitAnswers(kServerPatience);

    press(kA);
    wait(1.2);
    shot("notice");
    EXPECT_THAT(texts(), Contains(textOf("host save lost")));
    // The earlier press left the notice up, as the texts show. This one, 1.2 seconds later, closes
    // it.
    press(kA);
    EXPECT_EQ(director().overlay(), nullptr);
    EXPECT_TRUE(leagueClient().m_timeReceived);
}

TEST_F(DesktopHostTest, TheCardThatCannotSaveNamesTheCauseInEitherLanguage) {
    namespace fs = std::filesystem;
    const TempFolder saves;
    // Filled by refuse and emptied by allow, so the disk counts as full just between those two
    // calls. The lambdas hold it by reference, so it must outlive the table below.
    std::optional<FullDisk> fullDisk;
    struct Refusal {
        const char* name;
        std::function<void(const fs::path& folder)> refuse;
        std::function<void(const fs::path& folder)> allow;
        const char* advice;
    };
    // A read-only folder refuses the journal that a new save makes at its first write.
    const Refusal refusals[] = {
        {"read-only folder",
         [](const fs::path& folder) {
             fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
         },
         [](const fs::path& folder) { fs::permissions(folder, fs::perms::owner_all); },
         "host folder read-only"},
        {"full disk", [&](const fs::path&) { fullDisk.emplace(); },
         [&](const fs::path&) { fullDisk.reset(); }, "host disk advice"},
    };
    const OrdinaryAccess asAPlayer;
    for (const char* language : {"en", "ko"}) {
        for (const Refusal& refusal : refusals) {
            SCOPED_TRACE(fmt::format("{} in {}", refusal.name, language));
            m_options.language = language;
            // Each pairing of cause and language has its own folder, so the save is new every time
            // and its first write meets the refusal.
            m_options.saveFolder = saves.path() / fmt::format("{} {}", refusal.name, language);
            reopen();
            // Comes after reopen(), which needs the folder writable, and before launch(), so that
            // the game's own first writes fail.
            refusal.refuse(m_options.saveFolder);
            launch();
            wait(0.1);
            EXPECT_FALSE(store().waitUntilSaved());
            desktop::Notices notices;
            notices.update();
            // The texts are copied while saving still fails, because allow() ends the trouble that
            // they describe.
            const std::vector<std::string> shown = texts();
            refusal.allow(m_options.saveFolder);
            shot(fmt::format("cannot save {} {}", refusal.name, language));

            EXPECT_THAT(shown, Contains(textOf("host disk failing")));
            EXPECT_THAT(shown, Contains(textOf(refusal.advice)));
            // Gives the store up to 300 waits of 10 milliseconds, about 3 seconds, to recover by
            // itself once writing is allowed again.
            for (int i = 0; i < 300 && store().isFailing(); ++i)
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            EXPECT_FALSE(store().isFailing()) << "it gave up";
        }
    }
}

} // namespace
} // namespace zorp
