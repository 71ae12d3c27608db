#pragma once

#include <functional>
#include <string>

namespace zorp {

/// The game's calls into the host. A method that the host lacks is skipped.
class HostBridge {
public:
    static void showUnityAds();
    static bool IsGPGAvailable();
    static std::string getPlayerID();
    static std::string getPlayerName();

    // Dormant: nothing in play reaches these.

    static void initHostBridge(void*) {}
    static void showAdmobInterstitial();
    static void showAdmobBanner();
    static void hideAdmobBanner();
    static void UnlockAchivement(int id);
    static void ShowAchievementsUI();
    static void SubmitScore(int score, int board);
    static void ShowLeaderboards(int board);
    static void RequestCurrentScoreFromLeaderboard(int board, std::function<void()> callback);
    static void ExitGame();
    static void SetErrorHandler(std::function<void()> handler);
    static void ActivateStdErrorHandler();

    static inline int localPlayerScore = -1;
    static inline bool requestIsBeingProcessed = false;
    static inline std::function<void()> requestCallback;
    static inline std::function<void()> errorHandler;
    static inline bool bIsGPGAvailable = true;
    static inline bool wasGPGAvailableCalled = false;
};

// The host's calls into the game.

/// A rewarded video was watched to its end.
void onVideoDone();
/// A leaderboard score is ready to be collected.
void callCppCallback();

} // namespace zorp
