// Advertisements, achievements and leaderboards, which are all the host's.

#include "game/core/HostBridge.h"
#include "game/core/Types.h"

namespace zorp {

void HostBridge::showAdmobInterstitial() {
    host().call("showAdmobInterstitial", "()V");
}

void HostBridge::showAdmobBanner() {
    host().call("showAdmobBanner", "()V");
}

void HostBridge::hideAdmobBanner() {
    host().call("hideAdmobBanner", "()V");
}

// The second call carries no id, only the progress, so the achievement has to be opened first.
// Nothing is sent when the games service is unavailable.
void HostBridge::UnlockAchivement(int id) {
    if (!IsGPGAvailable())
        return;
    constexpr int kComplete = 100;
    host().call("openAchievement", "(I)V", id);
    host().call("updateAchievement", "(I)V", kComplete);
}

void HostBridge::ShowAchievementsUI() {
    if (IsGPGAvailable())
        host().call("showAchievements", "()V");
}

void HostBridge::SubmitScore(int score, int board) {
    if (!IsGPGAvailable())
        return;
    // The score is sent without naming a board, so the board has to be opened before it.
    host().call("openLeaderboard", "(I)V", board);
    host().call("submitScoreToLeaderboard", "(I)V", score);
}

void HostBridge::ShowLeaderboards(int board) {
    if (!IsGPGAvailable())
        return;
    host().call("openLeaderboard", "(I)V", board);
    host().call("openLeaderboardUI", "()V");
}

// The host call returns nothing, so the answer has to come through the stored callback. There is
// room for one: a new request replaces the callback of the one before. The board argument is not
// used.
void HostBridge::RequestCurrentScoreFromLeaderboard(int, std::function<void()> callback) {
    // Ready before the call, since a host may answer inside it.
    requestIsBeingProcessed = true;
    requestCallback = std::move(callback);
    host().call("requestScoreFromLeaderboard", "()V");
}

void HostBridge::ExitGame() {
    host().call("exitGame", "()V");
}

// One handler is kept at a time; setting one here or through ActivateStdErrorHandler discards the
// previous one.
void HostBridge::SetErrorHandler(std::function<void()> handler) {
    errorHandler = std::move(handler);
}

void HostBridge::ActivateStdErrorHandler() {
    errorHandler = [] {
        host().showMessageBox("Error", "A problem with Google Play Games was encountered.");
    };
}

} // namespace zorp
