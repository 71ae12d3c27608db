#include "game/core/HostBridge.h"

#include "support/GameTest.h"

namespace zorp {
namespace {

using testing::ElementsAre;

class HostBridgeTest : public GameTest {
protected:
    // Starts from a host with no methods installed, so nothing from an earlier test can answer.
    // The game itself is not launched.
    void SetUp() override { host() = {}; }

    void record(const std::string& signature, std::initializer_list<std::string> methods) {
        for (const std::string& method : methods) {
            // The method name is captured by copy, because the list it comes from is gone when the
            // host makes the call. An int argument is logged after the name, as in
            // "openLeaderboard 2"; otherwise the name stands alone.
            host().install(method, signature, [this, method](const HostValue& argument) {
                const int* number = std::get_if<int>(&argument);
                m_calls.push_back(number ? fmt::format("{} {}", method, *number) : method);
                return HostValue{};
            });
        }
    }
    static void answer(const std::string& method, const std::string& signature, const HostValue& value) {
        host().install(method, signature, [value](const HostValue&) { return value; });
    }

    std::vector<std::string> m_calls;
};

TEST_F(HostBridgeTest, ThePlayerIsKnownOnlyWhileTheGamesServiceIsThere) {
    answer("getPlayerID", "()Ljava/lang/String;", "p1");
    answer("getPlayerName", "()Ljava/lang/String;", "Adin");
    // With isGPGSupported not installed, the service counts as absent and the installed answers
    // are not used: the id falls back to "notset" and the name to an empty text.
    EXPECT_EQ(HostBridge::getPlayerID(), "notset");
    EXPECT_EQ(HostBridge::getPlayerName(), "");

    answer("isGPGSupported", "()Z", true);
    EXPECT_EQ(HostBridge::getPlayerID(), "p1");
    EXPECT_EQ(HostBridge::getPlayerName(), "Adin");
}

TEST_F(HostBridgeTest, ScoresAndAchievementsNeedTheGamesServiceAndAdvertisementsDoNot) {
    record("(I)V", {"openLeaderboard", "submitScoreToLeaderboard", "openAchievement", "updateAchievement"});
    record("()V", {"openLeaderboardUI", "showAchievements", "showAdmobInterstitial", "showAdmobBanner",
                   "hideAdmobBanner", "exitGame"});
    const auto useService = [] {
        HostBridge::SubmitScore(900, 2);
        HostBridge::ShowLeaderboards(3);
        HostBridge::UnlockAchivement(4);
        HostBridge::ShowAchievementsUI();
    };
    useService();
    HostBridge::showAdmobInterstitial();
    HostBridge::showAdmobBanner();
    HostBridge::hideAdmobBanner();
    HostBridge::ExitGame();
    // The exchange empties m_calls, so the second expectation sees only what follows.
    EXPECT_THAT(std::exchange(m_calls, {}),
                ElementsAre("showAdmobInterstitial", "showAdmobBanner", "hideAdmobBanner", "exitGame"));

    answer("isGPGSupported", "()Z", true);
    useService();
    // The order matters: the leaderboard or achievement is opened by number first, and the next
    // call acts on it without naming it. SubmitScore(900, 2) thus opens 2 and then submits 900.
    EXPECT_THAT(m_calls, ElementsAre("openLeaderboard 2", "submitScoreToLeaderboard 900", "openLeaderboard 3",
                                     "openLeaderboardUI", "openAchievement 4", "updateAchievement 100",
                                     "showAchievements"));
}

TEST_F(HostBridgeTest, ARequestedScoreIsCollectedWhenTheHostCallsBack) {
    record("()V", {"requestScoreFromLeaderboard"});
    answer("collectScore", "()I", 77);
    int score = 0;
    HostBridge::RequestCurrentScoreFromLeaderboard(1, [&] { score = HostBridge::localPlayerScore; });
    EXPECT_THAT(m_calls, ElementsAre("requestScoreFromLeaderboard"));
    EXPECT_TRUE(HostBridge::requestIsBeingProcessed);

    // The host's call back fetches the score through collectScore and stores it before running the
    // callback, which is why the callback can already read 77.
    callCppCallback();
    EXPECT_EQ(score, 77);
    EXPECT_FALSE(HostBridge::requestIsBeingProcessed);
    // The callback refers to the local score, and requestCallback outlives this test, so it must
    // be cleared here.
    HostBridge::requestCallback = nullptr;
}

TEST_F(HostBridgeTest, TheStandardErrorHandlerTellsThePlayer) {
    host().messageBox = [this](const std::string& title, const std::string& text) {
        m_calls = {title, text};
    };
    HostBridge::ActivateStdErrorHandler();
    HostBridge::errorHandler();
    EXPECT_THAT(m_calls, ElementsAre("Error", "A problem with Google Play Games was encountered."));
}

} // namespace
} // namespace zorp
