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

    static void exitGame();
    static std::string getWeaponName(int weapon);
};

inline GameManager& game() {
    return *GameManager::getInstance();
}

inline void playSound(SoundId id) {
    game().playSoundEffect(id);
}

} // namespace zorp
