#pragma once

#include "game/core/Numbers.h"
#include "game/core/Settings.h"
#include "game/core/Sheet.h"
#include "game/core/Types.h"

#include <array>

namespace zorp {

class HelloWorld;
class HudLayer;

/// What outlives a scene: the way to the current world and HUD, the held buttons, the purse and the sound.
class GameManager : public Node {
public:
    GameManager();
    static GameManager* getInstance();
    static void destroyInstance();
    void initGameManager();

    // The current play scene. Both read as null once it is gone.

    void setHudLayer(HudLayer* hud);
    HudLayer* getHudLayer() const { return m_hudLayer; }
    void setCurrentStageLayer(HelloWorld* world);
    HelloWorld* getWorld() const { return m_currentStageLayer; }

    GameMode m_gameMode = GameMode::Restart;
    GameMode m_nextGameMode = GameMode::Play;
    bool m_stageReady = false;
    bool m_mapWalkPending = false;
    bool m_arriveAtSavePoint = false;
    bool m_reviveAtCheckPoint = false;

    // The console's buttons, on their way to the world (Buttons.cpp)

    void buttonDown(VirtualButton button);
    void buttonUp(VirtualButton button);
    void clearHeldButtons();
    /// The way the hero walks on after an action: left, up, down or right, in that order.
    Direction heldDirection() const;

    bool m_leftHeld = false;
    bool m_rightHeld = false;
    bool m_downHeld = false;
    bool m_upHeld = false;
    bool m_bHeld = false;
    bool m_cHeld = false;
    bool m_aHeld = false;

    // Sound and video (Sound.cpp)

    void playSoundEffect(SoundId id, float gain = 1, float unused = 0);
    /// Stops the charging sound.
    void stopSoundEffect(int unused = 0);
    void preLoadAllSoundEffect() {}
    void setMusicVolumn(float volume);
    void setSoundVolumn(float volume);
    /// A percentage, unlike `getSoundVolumn`.
    float getMusicVolumn() const;
    float getSoundVolumn() const;
    void showVideo(VideoPurpose purpose);
    void showVideoDone();

    VideoPurpose m_videoPurpose = VideoPurpose::None;

    // The purse and the counters

    int getCoin() const;
    void setCoin(int coins);
    void addCoin(int coins);
    int getGem() const;
    void addGem(int gems);
    void saveCoin();
    void initAchievement();
    void setAchievementGoal(int index, int goal);
    void addFoodCount(int kind, int count);
    int getWeaponCriticalLevel(int weapon) const;

    int m_keyCount = 0;
    int m_lifeCount = 0;
    int m_runKills = 0;
    int m_runDestroyed = 0;
    int m_runCoins = 0;
    int m_runRooms = 0;
    int m_runBosses = 0;
    int m_runScore = 0;
    float m_runTimeLeft = 3600;

    // The build

    Settings m_settings;
    std::string m_versionText;
    int m_platformType = 1;
    int m_chapterCount = 7;
    int m_stageCount = 0;
    int m_themeIndex = 0;
    bool m_debugPowerMode = false;
    bool m_debugInvincible = false;

    // Sheets (Sheet.cpp)

    /// Splits at any character of the delimiter; with "," a field may be quoted. Never empty.
    static std::vector<std::string> split(std::string_view text, std::string_view delimiter);
    static void loadCSV(SheetTable& table, const std::string& path);

    // Text, small effects and geometry (Flourishes.cpp)

    static std::string getFont(FontKind kind);
    static std::string getTimeLeftInString(int seconds);
    static void setTimeLeft(Label* label, int seconds);
    static void makeLabelShrink(Label* label);
    void showDisposableMessage(std::string_view text, Node* parent);
    /// An endless squash and stretch.
    static void makeItSiluk(Node* node);
    static void shakeIt(Node* node, float distance, int count, float seconds);
    static void showParticleExplosion(Node* parent, std::string_view picture, Vec2 position, float scale);
    /// Replaces the sprite's running animation. A missing one is reported.
    static void runAnimation(Sprite* sprite, std::string_view name, bool loop);
    static void alignToCenter(Node* first, Node* second, float gap, float centreX, float offset);
    /// The angle of the line from `b` to `a`, in degrees.
    static float getAngle(Vec2 a, Vec2 b);
    static Vec2 getMovedPoint(Vec2 from, Vec2 to, float distance);
    static Vec2 getRandomPosInCicle(Vec2 centre, float radius);

    static constexpr int kAnimationTag = 0;

    // Where the cursor goes next; null when there is nowhere (FocusSearch.cpp)

    Node* findNeighbour(Node* current, Direction direction) const;
    Node* findUp(Node* current) const { return findNeighbour(current, Direction::Up); }
    Node* findDown(Node* current) const { return findNeighbour(current, Direction::Down); }
    Node* findLeft(Node* current) const { return findNeighbour(current, Direction::Left); }
    Node* findRight(Node* current) const { return findNeighbour(current, Direction::Right); }
    Node* findWithDirect(Vec2 point, Direction direction, Node* current) const;
    static Node* getNodeAtThisPoint(Vec2 point, Node* current);

private:
    bool* heldFlag(VirtualButton button);

    static Ref<GameManager> m_mySingleton;
    Weak<HudLayer> m_hudLayer;
    Weak<HelloWorld> m_currentStageLayer;
    Weak<Label> m_disposableMessage;
    Size m_visibleSize;
    SoundId m_currentMusicId = SoundId::None;
    int m_chargingEffectId = -1;
    std::array<std::int8_t, 7> m_coinDigits{};
    std::array<std::int8_t, 7> m_gemDigits{};
    std::array<std::int8_t, 5> m_soulDigits{};

public:
    // Dormant: nothing in play reaches these (dormant/).

    // Guns and characters (dormant/Armoury.cpp)

    static constexpr int kWeaponCount = 26;
    static constexpr int kStagesPerChapter = 24;

    static std::string getWeaponName(int weapon);
    static std::string getWeaponImageFileName(int weapon);
    static bool getWeaponUnlocked(int weapon);
    /// The last three guns are prizes, which the shop does not know.
    static bool DoesWeaponExist(int weapon);
    /// Both give `kWeaponCount` when there is none.
    static int getNextToThisWeapon(int weapon);
    static int getNextWeaponToUnlock();
    static int getWeaponPowerLevel(int weapon);
    void addWeaponPowerLevel(int weapon);
    void addWeaponCriticalLevel(int weapon);
    /// One roll of the gun's damage.
    static int getWeaponPower(int weapon);
    static int getWeaponPrice(int weapon);
    static void setWeaponCollected(int weapon);
    void setWeaponPurchased(int weapon);
    static bool isWeaponPurchased(int weapon);
    void setCharacterPurchased(int character);
    static bool isCharacterPurchased(int character);
    static bool getCharacterUnlocked(int character) { return character == 0; }
    static std::string getCharacterUnlockedKey(int) { return "Tovi_Unlock"; }
    static std::string getCharacterName(int) { return "Tovi"; }
    static std::string getCharacterDesc(int) { return "Tovi"; }

    // Bombs, potions, currencies and food (dormant/Supplies.cpp)

    static int getBombCount();
    static void setBombCount(int count);
    static int getPotionCount();
    static void setPotionCount(int count);
    static int getVipStone();
    void setVipStone(int count);
    void addVipStone(int count);
    void setGem(int gems);
    static int getGemForCoin(int coins);
    int getSoul() const;
    void addSoul(int souls);
    static int getRandomFood();
    static int getFoodCount(int kind);
    static std::string getFoodSpriteName(int kind);
    static int getInventoryCount() { return 0; }
    void arrangeInvetory() { saveCoin(); }

    // Achievements, stars and the game level (dormant/Career.cpp)

    /// True when this completes the achievement.
    static bool setAchievement(int index, int progress);
    static int getAchievementGoalCount(int index);
    static int getAchievementCurrentCount(int index);
    std::string getAchievementId(int index) const;
    static void SendAchievement(std::string_view, int, int) {}
    int getTotalStarCount() const;
    static int getMastery(int stage);
    void addMastery(int stage);
    static bool isBoss(int chapter, int stage);
    static int getGameLevel();
    int getCurrentExp();
    static int getCurrentExpMax();
    void addGameExp(int exp);
    static int getTodaysRandom();
    static void setLoadedData(std::string_view key, std::string_view value);
    void reset();
    /// Every change is stored as it is made.
    static void saveGameData() {}

    /// The run is against the clock, and the time left is worth points.
    bool m_runTimed = false;
    int m_lastJewel = -1;

    // Layers over a screen (dormant/Overlays.cpp)

    static void pushLayer(Node* layer, Node* parent) { animateFadeIn(layer, parent); }
    static void pushLayerWithoutDisable(Node* layer, Node* parent) { animateFadeIn(layer, parent); }
    static void animateFadeIn(Node* layer, Node* parent);
    static void animationFadeInDone(Node*) {}
    static void animateFadeOut(Node* layer);
    static void animationFadeOutDone(Node* layer);
    void showWaiting(Node* parent, Size size);
    void closeWaiting();
    static void scrollTheLayer(ScrollView* view, bool backward, bool enabled, int pages);
    static Vec2 getGemCountPosition();
    static Node* getShopLayer() { return nullptr; }
    Node* getTitleLayer() const { return m_titleLayer; }
    void setStageScene(Scene*) { m_stageSceneSet = true; }

    // Fitting text (dormant/Lettering.cpp)

    static void setFontName(Label* label, std::string_view font, float size);
    static void setFontSize(Label* label, float size) { label->setFontSize(size); }
    static void makeLabelEllipsis(Label* label, float maxWidth);
    /// With colons that blink from second to second.
    static std::string getTimeLeftInStringHMS(int seconds);
    /// Empty when the text needs no shortening.
    static std::string getShortenedKoreanString(std::string_view text, int maxBytes);
    static long strToLong(const std::string& text);

    // Effects on sprites (dormant/SpriteEffects.cpp)

    static Sprite* getGrayScaleImage(std::string_view file);
    static Sprite* getSpriteShapeSolidColorSprite(std::string_view file, Color color);
    static void makeAdditive(Sprite* sprite, Color color);
    static void shakeIt(Node* node);
    static float getDistance(const Node* a, const Node* b);
    static float getSoundVolumnByDistance(const Node* a, const Node* b);

    // The device and its services (dormant/Platform.cpp)

    static void exitGame();
    static bool getNotificationOn();
    static void setNotificationOn(bool wanted);
    /// No host offers notifications.
    static void scheduleLocalNotification() {}
    static void scheduleLocalNotification(std::string_view, std::string_view, int) {}
    static void unscheduleAllNotifications() {}
    static float getButtonSize();
    void setButtonSize(float size);
    void setFacebookReady(bool ready) { m_facebookReady = ready; }
    void googleSignInOrOut(bool signedIn) { m_signedIn = signedIn; }
    static void showInterstitialAds();
    void showVideoFailed();
    static void clickAdsFailed() {}
    static void clickAdsDone() {}

    // A game controller (dormant/Controller.cpp)

    void nativeControllerButtonEvent(int controller, int keyCode, bool pressed, float value, bool analog);
    static void nativeControllerLAxisXEvent(int, float) {}
    static void nativeControllerLAxisYEvent(int, float) {}

private:
    Weak<Node> m_waitingScreen;
    Weak<Node> m_titleLayer;
    bool m_stageSceneSet = false;
    bool m_facebookReady = false;
    bool m_signedIn = false;
};

inline GameManager& game() {
    return *GameManager::getInstance();
}

inline void playSound(SoundId id) {
    game().playSoundEffect(id);
}

} // namespace zorp
