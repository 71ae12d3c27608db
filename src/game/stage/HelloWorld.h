#pragma once

#include "game/actors/EnemyBase.h"
#include "game/actors/Pet.h"
#include "game/core/RoomId.h"
#include "game/core/Sheet.h"
#include "game/stage/LabelStacking.h"

namespace zorp {

class Colosseum;
class Inventory;
class QuestRow;

inline constexpr int kTileSize = 16;
/// On an area's world map, each room is a cell this large, counted from the first room's centre.
inline constexpr Size kWorldMapCell{48, 32};
inline constexpr Vec2 kWorldMapFirstRoom{40, 64};

enum class LayerTag { Water = 1000, Unit = 1001, Stage = 1002, Deco = 1003, StageHigh = 1005 };
/// Callers also pass other numbers, which draw nothing.
enum class EffectType { Twinkle = 0, Burst = 1, Ring = 5, Slash = 15 };
enum class TalkSpeaker { Npc = 1, Hero = 2 };

/// One shot, as it is fired.
struct Missile {
    MissileType type = MissileType::Slash;
    int power = 1;
    float duration = 0;
    int angle = 0;
    int speed = 0;
    Vec2 start;
    bool enemySide = false;
    /// When not empty, the shot shows this followed by "Ms.png".
    std::string spriteBase;
    int spin = 0;
    float delay = 0;
    Vec2 anchor{0.5f, 0.5f};
};

/// The world of a play scene: one room, with everything in it. This header is a table of contents; each topic
/// has a source file of its own.
class HelloWorld : public Layer {
public:
    // The scene and its map (PlayScene.cpp)

    /// Backdrop, world and HUD. When the mode's map cannot be loaded, this is a scene of the village instead.
    static Scene* scene(GameMode mode, bool isBoss);
    static HelloWorld* create();
    bool init();
    void setViewPointCenter(Vec2 point, bool immediate);
    Cell getCoordinateFromPosition(Vec2 point) const;
    Vec2 getPositionFromTileCoordinate(int x, int y) const;

    GameMode m_gameMode = GameMode::Play;
    bool m_isBossStage = false;
    /// Empty outside `GameMode::Play`.
    std::string m_currentRoom;
    Size m_winSize;
    Size m_halfWinSize;
    Vec2 m_cameraOffset;
    bool m_customCamera = false;
    Weak<TileMap> m_tileMap;
    Weak<TileLayer> m_stageLayer;
    Weak<TileLayer> m_highLayer;
    Weak<TileLayer> m_decoLayer;
    Weak<TileLayer> m_coverLayer;
    Weak<SpriteBatch> m_batchNode;
    Weak<GridNode> m_gridNode;
    Weak<SpriteBatch> m_gridBatchNode;
    Weak<Colosseum> m_colosseum;

private:
    /// False when there is no map to play on.
    bool setEntireMap(GameMode mode);
    void enterAfterlife();
    void enterArena();
    void stageOpening();
    /// The camera stays on a hero who is not shown.
    void hideHero();

public:
    // What holds the stage still (Freezing.cpp)

    void pauseLayer();
    void resumeLayer();

    /// The hero is dead.
    bool m_stageOver = false;
    /// A talk or an event holds the hero.
    bool m_eventRunning = false;
    /// A screen or a heavy hit has frozen the stage.
    bool m_paused = false;

private:
    void startHitStop();
    void holdActors(bool held);

    /// The freeze is `pauseLayer`'s, which the end of a hit stop must leave alone.
    bool m_actorsHeld = false;

public:
    // Leaving the room (Exits.cpp)

    void exitMap(Sprite* door);
    void enterDungeon();
    void exitDungeon();
    void goThroughPortal();
    void savePlayerHp();

    RefList<Sprite> m_doors;
    Weak<Sprite> m_usedExit;
    Weak<Sprite> m_dungeonEntrance;
    bool m_walkInMode = false;

    // Building the room (RoomSetup.cpp, with `RoomBuilder` to read the map's codes)

    void setLayerTag(TileMap* map);
    void setStage(TileMap* map);
    Sprite* addSprite(std::string_view frame, Vec2 position);
    /// An obstacle that fills its cell.
    Movable* addDecoBlock(Cell cell, Vec2 position, std::string_view frame);

private:
    void scheduleFrame();
    void runStoryHooks(RoomId room);
    void stageOpeningWalk();
    void stageReunion();
    void playRoomMusic(RoomId room);
    void welcomeToVillage(Vec2 checkPoint);

public:
    // The frame (FrameLoop.cpp)

    void gravityUpdate(float dt);
    void movePlayer(Direction direction);
    void setStageCoverOpacity(int opacity);

    float m_fireCooldown = 0;
    float m_fireInterval = 0;
    float m_dashWindow = 0;
    Direction m_lastMoveDirection = Direction::None;
    bool m_roofFaded = false;

private:
    void fadeRoofOverHero();
    void moveEveryone(float dt);
    void runAttackTimer(float dt);
    void resolveHits(float dt);

public:
    // Walls and characters in the way (TileCollision.cpp)

    void checkForAndResolveCollisions(Movable* unit);
    int getTileAtPosition(Vec2 point, LayerTag layer, const TileMap* map) const;
    Rect tileRectFromTileCoords(Cell cell) const;
    static Rect intersection(const Rect& a, const Rect& b);
    bool isWay(int tile) const;
    static bool isHighWay(int tile);
    static bool isDecoBlock(int tile);
    bool isWall(Cell cell) const;
    /// How deep a unit that moves down stands in the wall below it; -1 when it does not.
    float checkBottom(Movable* unit);
    EnemyBase* getEncounteredNPC(Vec2 point) const;
    /// Whether the hero's feet, the box that the walls stop, stand on the cell of a way out.
    bool heroStepsOnto(const Node& wayOut) const;

    /// Which of the two sets of tiles is walkable here.
    int m_wayTileSet = 0;
    Weak<EnemyBase> m_npcTouchedThisFrame;

private:
    void stopAtCeiling(Movable* unit);
    /// True when a wall, rather than a character, stopped the unit.
    bool stopAtSide(Movable* unit, float floorDepth);
    /// The overlap of the hero's box with the character at the probe; empty when he meets nobody there.
    Rect meetCharacter(const Movable* unit, Vec2 probe, const Rect& box);

public:
    // Bumping into a character (StepBack.cpp)

    /// The hero steps back from `m_currentNpc`, who then answers.
    void showNPCEvent(Vec2 point);

    // Switches and their blockers (Switches.cpp)

    void addBlocker(Cell cell);
    void addSwitch(Cell cell);

    RefList<Sprite> m_blockers;
    RefList<Sprite> m_switches;
    Weak<Sprite> m_activeSwitch;

private:
    void workSwitches();
    void toggleBlocker(int index);
    void settleBlocker(Sprite* blocker, bool raised);

public:
    // What the hero walks over (Collecting.cpp)

    void coinUpdate(float dt);

    RefList<Movable> m_pickups;
    RefList<Movable> m_fieldItems;
    Weak<Movable> m_touchedItem;
    int m_runCoins = 0;
    int m_runStars = 0;
    int m_pieceCount = 0;
    RefList<Movable> m_collectedPickups;

private:
    void nameTouchedItem();
    void collectPickups();
    void applyPickup(const Movable* pickup);
    void earnCoins(int coins);
    void showCoinGain(int coins, Vec2 point);
    void takeTouchedDoor();

public:
    // The air of a place (Ambience.cpp)

    void purgatoryUpdate(float dt);
    void villageEffect(float dt);

    bool m_snowEnabled = true;
    float m_villageTimer = 0;

private:
    void addSnowflake();
    static void addSunbeams();

public:
    // The game's tables (Tables.cpp)

    void loadUnitSheet();
    ItemType getItemType(std::string_view name) const;
    int getUnitStat(std::string_view unit, std::string_view column) const;
    int getUnitMaxHP(std::string_view unit, int level) const;
    int getUnitAP(std::string_view unit, int level) const;
    int getUnitDP(std::string_view unit, int level) const;
    int getUnitSP(std::string_view unit) const;
    std::string getUnitDropItem(std::string_view unit, int tier) const;
    static std::string getUnitName(UnitType type);
    int getWeaponStat(std::string_view name, std::string_view column) const;
    int getHelmetStat(std::string_view name, std::string_view column) const;
    int getShieldStat(std::string_view name, std::string_view column) const;
    int getShoesStat(std::string_view name, std::string_view column) const;
    std::string getItemStat(ItemType type, std::string_view name, std::string_view column) const;
    std::string getItemStat(std::string_view name, std::string_view column) const;
    int getItemPrice(ItemType type, std::string_view name) const;
    std::string getItemSpriteName(ItemType type, std::string_view name) const;
    std::string getEvolutionStat(int tier, std::string_view column) const;
    /// The weapon of that place in the weapon order; empty when there is none.
    std::string getWeaponOfIndex(int index) const;

    SheetTable m_unitStat;
    SheetTable m_weaponStat;
    SheetTable m_shieldStat;
    SheetTable m_itemStat;
    SheetTable m_shoesStat;
    SheetTable m_npcEvent;
    SheetTable m_helmetStat;
    SheetTable m_shop;
    SheetTable m_evolution;

private:
    const SheetTable* tableOf(ItemType type) const;

public:
    // The hero's progress (HeroProgress.cpp). The game has one hero, number 0.

    static int getHeroLevel(int hero = 0);
    static void setHeroLevel(int hero, int level);
    static int getHeroExp(int hero = 0);
    static void setHeroExp(int hero, int exp);
    static int getHeroTier(int hero = 0);
    static int getMaxExp(int level);
    static std::string getHeroName(int hero = 0);
    int getHeroMaxLevel(int hero = 0) const;
    void addHeroExp(int hero, int amount);
    /// Never above his maximum. Shows on the HUD, but is not saved.
    void setHeroHp(int hp);
    void healMax();

private:
    void celebrateLevels(int levels);
    void refillHealth(SoundId fanfare);

public:
    // What the hero wears, what it makes of him, and his pets (HeroEquipment.cpp)

    // The short getters feed the statistics and the `getHero...` ones the pictures; both read a piece never
    // worn as none, and a weapon never worn as the sword.
    static std::string getWeapon(int hero = 0);
    static std::string getHelmet(int hero = 0);
    static std::string getShield(int hero = 0);
    static std::string getShoes(int hero = 0);
    static std::string getHeroWeapon(int hero = 0);
    static std::string getHeroHelmet(int hero = 0);
    static std::string getHeroShield(int hero = 0);
    static std::string getHeroShoes(int hero = 0);
    static void setHeroWeapon(int hero, std::string_view name);
    static void setHeroHelmet(int hero, std::string_view name);
    static void setHeroShield(int hero, std::string_view name);
    static void setHeroShoes(int hero, std::string_view name);
    struct HeroStats {
        int hp, ap, dp, sp;
    };
    /// What the hero would have at that tier, with today's level and equipment.
    HeroStats getHeroStatsAtTier(int hero, int tier) const;
    int getHeroMaxHP(int hero = 0) const;
    int getHeroAP(int hero = 0) const;
    int getHeroDP(int hero = 0) const;
    int getHeroGP(int hero = 0) const;
    int getHeroSP(int hero = 0) const;
    void updatePlayerStat();
    /// Takes the maximum HP from what the hero wears now, with his HP at most that, shown and saved at once.
    void fitHealthToEquipment();
    void updatePet();
    void addPet(UnitType type);

    RefList<Pet> m_pets;

public:
    // Units (Units.cpp)

    EnemyBase* createUnit(UnitType type, bool isEnemy, Vec2 position, int level, std::string name,
                          float scaleX, std::string frame = "boy_idle_front_0.png");
    EnemyBase* addNPC(Vec2 position, const std::string& name);
    void setPlayer(Vec2 position);
    void createTrap(EnemyBase* trap, Vec2 position);

    Weak<EnemyBase> m_player;
    RefList<EnemyBase> m_allies;
    RefList<EnemyBase> m_enemies;
    RefList<EnemyBase> m_npcs;
    RefList<Movable> m_movingUnits;
    RefList<EnemyBase> m_flyingUnits;
    RefList<Movable> m_unitsInWater;
    RefList<EnemyBase> m_turrets;

private:
    void enlist(EnemyBase* unit);
    /// Takes the unit out of every list of the world.
    void forgetUnit(const Node* unit);
    /// Off the stage as well, with its weapon.
    void removeUnit(Movable* unit);
    void loseHomingOn(const Movable* unit);

public:
    // Where allies and monsters go (Steering.cpp)

    void updateUnitMove(float dt);

private:
    void steerAlly(EnemyBase* ally, float dt);
    void steerMonster(EnemyBase* monster, float dt);
    static void move(float dt, Movable* unit, const Movable* target, bool unused = false);

public:
    // Kills and the monsters who come back (Kills.cpp)

    void updateRegen(float dt);

    RefList<EnemyBase> m_respawnQueue;
    float m_respawnDelay = 7;

private:
    void removeEnemy(EnemyBase* unit);
    void countKill(const EnemyBase* unit);
    void queueRespawn(const EnemyBase* fallen);

public:
    // Shots (Shots.cpp)

    void createMissile(const Missile& missile);
    void missileUpdate(float dt);
    void attackEnemy(EnemyBase* unit, int amount, bool heavy);

    RefList<Movable> m_playerShots;
    RefList<Movable> m_enemyShots;
    RefList<Movable> m_straightShots;
    RefList<Movable> m_customShots;
    RefList<Movable> m_homingShots;
    RefList<Movable> m_physicsShots;
    int m_shotPowerBonus = 0;

private:
    void missileMoveDone(Movable* shot);
    /// Takes the shot out of every list and off the stage.
    void removeShot(Movable* shot);
    void landShot(const Movable* shot, EnemyBase* unit);
    void splashDemage(Vec2 centre, int radius, int power);

    RefList<EnemyBase> m_defeatedEnemies;

public:
    // Turrets and the shots that bounce or home (dormant/TurretShots.cpp)

    void chasingMissileUpdate(float dt);
    void enemyFireLoop(float dt);
    bool checkMovableMissileCollision(Movable* shot);
    bool checkForAndResolveCollisionsForMissile(Movable* shot);

private:
    void launchTurretShot(EnemyBase* turret, Movable* shot);
    void burstOnWall(Movable* shot);
    void throwShrapnel(Vec2 from, int speed, int variant, float lead);

public:
    // What hurts the hero (HeroHits.cpp)

    void enemyUpdate(float dt);
    bool hitPlayer(int attack);
    void immortalForSec(int seconds);

    float m_invincibleTime = 0;

private:
    /// True when the touch hurt the hero.
    bool touchHero(EnemyBase* unit);
    void stomp(EnemyBase* unit);
    void resolveEnemyShots();
    void protectHero(float seconds);
    void stunHero();
    void immortalForAWhile(float dt);
    void stepBackForHit(float dt);
    void unfreezePlayer(float dt);
    void blinkingPlayer(float dt);
    void gameOver();

    float m_heroBlinkTime = 0;

public:
    // A death that the game was closed on (DeathPopup.cpp)

    /// Settles it as the end of the countdown would have.
    void settleUnfinishedDeath();

    // The shield (Shield.cpp)

    void shieldUp(bool up);

private:
    void lowerShield();

public:
    // Pots, crates and what they scatter (Breakables.cpp)

    void destructableUpdate();
    /// The four pieces of a pot, flying apart.
    void scatterPotShards(Vec2 point);

    RefList<EnemyBase> m_destructables;
    RefList<Movable> m_debris;

private:
    void shootProp(EnemyBase* prop, int power);
    /// True when that broke the prop.
    bool damageProp(EnemyBase* prop, int damage);
    void destroyDestructable(const Movable* prop);
    void coinWaitDone(Node* node);

public:
    // What monsters leave behind (Drops.cpp)

    bool pickUpItem(Movable* item);
    /// Takes up the coins and items that lie on the floor, before the hero is carried away.
    void gatherDrops();
    bool bagTakesAllDrops() const;

private:
    void createRewards(const EnemyBase* unit);
    void dropItem(const std::string& name, Vec2 position);
    void dropCoin(int worth, Vec2 position);
    void expireLater(Node* drop);
    void removeItemFromField(Node* node);

public:
    // Effects (Effects.cpp)

    void runEffect(EffectType kind, Vec2 point, float unusedAngle = 0);
    void missileEffectUpdate(float dt);
    void shakeScreen(int times);
    void shakeScreenOnce() { shakeScreen(2); }
    /// The skull and its two rings.
    std::array<Sprite*, 3> showSkullWarning(float wait, Vec2 point);
    static Sprite* getLight();
    void enemyBaseMoveDone(Node* node);
    static void spriteMoveDone(Node* node);

    float m_effectTimer = 0;

private:
    Sprite* addEffect(std::string_view frame, Vec2 point, int order = 0);
    void showBurst(Vec2 point);
    void showPuff(Vec2 point);
    void showSlash(Vec2 point);
    void scatterStraw(EnemyBase* target, const Movable* shot);
    bool isAuraDue(float dt, float interval);
    void showAura(const Movable* actor);

    /// They announce a return or an impact at a time of the world's, and wait with it.
    RefList<Sprite> m_skullMarks;

public:
    // Words and numbers that rise over the stage (FloatingText.cpp)

    void fillLabelPool();
    Label* showLabelFromPool(Node* parent, Vec2 point, std::string_view text, int rise, float wait);
    void showDamage(int amount, Vec2 point);
    /// Null for a negative number.
    static Sprite* createNumberSprite(int number);

private:
    static void backToLabelPool(Label* label);
    /// `showLabelFromPool` with room kept on the left for something that goes with the text, such as a coin.
    Label* riseFromPool(Node* parent, Vec2 point, std::string_view text, int rise, float wait, float lead);

    /// The labels of the pool on their way up, but for `except`, and the damage numbers too when asked.
    std::vector<LabelFlight> flightsUnderWay(int except, bool numbersToo) const;
    /// Keeps a flight's clock with its node's own actions, so that it keeps step in a slowed or frozen room.
    void clockFlight(Node* node, float life, std::function<void(float elapsed)> tick);

    RefList<Label> m_labelPool;
    /// The way up of each label of the pool; a label is on its way while it has a parent.
    std::vector<LabelFlight> m_labelFlights;
    struct NumberFlight {
        Weak<Node> number;
        LabelFlight flight;
    };
    /// The damage numbers on their way up.
    std::vector<NumberFlight> m_numberFlights;
    int m_labelPoolSize = 10;
    int m_labelPoolNext = 0;

public:
    // The dragon (Dragon.cpp)

    void dragonUpdate(float dt);

    Weak<EnemyBase> m_boss;
    Weak<EnemyBase> m_dragonHead;
    Weak<EnemyBase> m_dragonBody;
    Weak<EnemyBase> m_dragonWing;
    Weak<EnemyBase> m_dragonTail;

private:
    void strikeWithTail();
    void breatheFire();
    void dropMeteor(Vec2 impact);
    /// A strike lands: from now on the unit hurts.
    Action landStrike(EnemyBase* unit);
    void turnOnEnemyDamaging(EnemyBase* unit);
    /// The fight is won: nothing that the dragon set going can hurt any more.
    void endDragonFight();
    void removeDragon();

    int m_dragonTicks = 0;

public:
    // The end of the fight in the afterlife (AfterlifeVictory.cpp)

    void purgatoryClear();
    void creatingStarToGreatBall(float dt);

    Weak<Sprite> m_starBall;

private:
    void endAfterlifeFight(EnemyBase* fallen);
    void raiseStarBall();

    bool m_afterlifeFightWon = false;

public:
    // Characters and what they answer (town/Characters.cpp)

    void stepBackDone();
    void startNPCEvent();
    void endEvent();
    EnemyBase* getNPC(std::string_view name) const;

    Weak<EnemyBase> m_currentNpc;

private:
    /// A service, a quest, an event or a line of talk, by the character's name.
    void answerCharacter(const std::string& name);
    /// False when the character has none to offer.
    bool offerService(const std::string& name);
    void useSaveDisk();
    void visitDoctor();
    void talkDuringQuest(const std::string& name, const QuestRow& quest);
    void tellNextEvent(const std::string& name);
    void showNpcIdleTalk(const std::string& name);
    static void showNPCDisposableTalk(std::string_view text);

public:
    // The talk box over their heads (town/TalkBox.cpp)

    /// An empty name stands for the current character.
    void showTalkText(std::string_view text, TalkSpeaker speaker, std::string_view speakerName);
    void eventUpdate(float dt);
    void eventDone();

    Weak<ImageView> m_talkBox;
    Weak<Sprite> m_talkBoxTail;
    std::string m_talkText;
    /// In bytes.
    int m_talkTypeIndex = 0;

private:
    void placeTalkBox(TalkSpeaker speaker, std::string_view speakerName);
    void moveTalkBoxTo(Vec2 place);
    void fitTalkBoxToText();
    void keepTalkBoxInView();
    void talkBoxUpdate(float dt);
    void removeTalkBox();

    Weak<Label> m_talkLabel;
    Ref<Label> m_talkMeasureLabel;
    Weak<Movable> m_talkFollowTarget;
    /// How far the box and its tail have been moved to stay in view.
    Vec2 m_talkBoxPush;
    Vec2 m_talkTailPush;

public:
    // Staged events: who walks where while they talk (town/Staging.cpp)

    void startCameraFollowNPCForEvent(Node* node);
    void cameraUpdateForEvent(float dt);
    static void headingLeft(Movable* unit);
    static void headingUp(Movable* unit);
    static void stay(Movable* unit);
    void changeToSuperAdin();

private:
    void stageLine(int event, int line);
    void concludeStory(int event);
    static void head(Movable* unit, Direction direction);

    Weak<Node> m_cameraFollowNpc;

public:
    // The portal (town/Portal.cpp)

    void createPortal(Vec2 position);

private:
    void sucking(float dt);
    void drawHeroIntoPortal();

    Weak<EnemyBase> m_portalNpc;
    Weak<Sprite> m_portalSwirl;

public:
    // Story quests (town/StoryQuests.cpp)

    /// Accepts the quest that is being offered.
    void setQuest();
    void checkQuestDone();
    bool isQuestConditionMet() const;
    /// How many of a thing the hero holds or has killed; nothing for what a quest cannot ask for.
    std::optional<int> questProgress(std::string_view name) const;
    bool isCountedInBag(std::string_view name) const;
    /// Marks the quest done and pays its EXP and coins.
    void claimQuestReward();
    /// Trades the items asked for against the items promised, and ends the quest.
    void onQuestComplete();

private:
    void offerTravel(float dt);
    /// Nothing when the reward would not fit.
    std::optional<Inventory> bagAfterQuest(const QuestRow& quest) const;

    int m_npcQuestIndex = -1;

public:
    // The balloons that show who has a quest, over the room and on the world map (town/QuestBalloons.cpp)

    void updateNPCQuestState(EnemyBase* character);
    /// Every character in the room but the one in a talk, whose balloon waits for the talk's end.
    void updateQuestBalloons();
    void checkAndShowQuestOnMap(TileMap* map);
    /// Where a room lies on its area's world map.
    static Vec2 spotOnWorldMap(RoomId room) {
        return {kWorldMapCell.width * room.column + kWorldMapFirstRoom.x,
                kWorldMapCell.height * room.row + kWorldMapFirstRoom.y};
    }

private:
    static void addTalkBalloon(EnemyBase* character, std::string_view picture);
    static void addTalkBalloon(TileMap* map, std::string_view picture, Vec2 position);

public:
    // Daily quests (town/DailyQuests.cpp)

    static void resetDailyQuest(bool force);
    static void checkDailyQuest(UnitType type);

public:
    // Dormant: what is left of the stage-based game (dormant/). A few keys lead here, to no effect.

    // Talkers who speak up as the hero passes, and spare stage directions (town/dormant/Dialogs.cpp)

    void talkUpdate(float dt);
    static void headingDown(Movable* unit);
    static void headingRight(Movable* unit);
    void endCameraFollowNPCForEvent();

    struct Talker {
        Ref<Node> node;
        Ref<Label> label;
    };
    std::vector<Talker> m_talkers;
    int m_lastTalker = -1;

    // A potion, a second life and the screen bomb (dormant/LastResorts.cpp)

    void usePotion();
    void revive();
    void useBomb();
    void doTheBombToMissiles(float dt);
    void doTheBombToEnemies(float dt);
    void hurtByBomb(EnemyBase* monster);

    /// Without one, the hero gets up where he fell.
    std::optional<Vec2> m_revivePosition;
    bool m_bombTicking = false;
    RefList<Movable> m_bombedShots;
    RefList<EnemyBase> m_bombedMonsters;
    std::size_t m_monstersStruck = 0;

    // The walk across the world map between two rooms (dormant/WalkIn.cpp)

    /// False when there is no world map to walk on.
    bool moveInTheMap();
    void walkInTheMapDone();
    void moveInTheMapDone();

    Weak<EnemyBase> m_walkInFigure;
    Direction m_walkInDirection = Direction::Up;

    // Passes over lists that no room fills (dormant/SidePasses.cpp)

    void gravityUpdateForCoins(float) {}
    void gravityUpdateForStraight(float dt);
    void gravityUpdateForCustomMoving(float dt);
    void gravityUpdateForFlyingOrSwimingEnemies(float dt);
    /// Notes whether the unit is in the water, on a map that has any.
    void checkWater(Movable* unit);
    void makeSomeBubbles(float dt);
    void bubbleUpdate(float dt);

    RefList<Movable> m_bubbles;

    // Numbered weapon slots with ammunition (dormant/WeaponSlots.cpp)

    static constexpr int kNoWeapon = -1;
    void changeWeapon(int slot);
    static int getWeaponAtSlot(int slot);
    static void setWeaponAtSlot(int slot, int weapon);
    static int getTotalBulletCountAtSlot(int slot);
    static void setTotalBulletCountAtSlot(int slot, int count);
    static int getLoadedBulletCountAtSlot(int slot);
    static void setLoadedBulletCountAtSlot(int slot, int count);
    static int getMaxTotalBulletCount(int weapon);
    static int getMaxLoadedBulletCount(int weapon);
    /// -1 when an empty slot comes first.
    static int getSlotForWeapon(int weapon);
    void addWeapon(int weapon);
    void recharge(int slot);
    void takeAction();

    struct Ammunition {
        int reserve = 0;
        int loaded = 0;
    };
    int m_weaponSlot = 0;
    Ammunition m_ammunition;
    Ammunition m_maxAmmunition;
    bool m_weaponChangeAsked = false;

    // Getting down from a ledge, or into a pipe (dormant/Pipes.cpp)

    void getDown();
    Sprite* getTeleport(int tag) const;
    void teleportLater(float dt);
    void teleportLaterForThemeThree(float dt);

    /// Paired by their tags: 0 with 1, 2 with 3 and 4 with 5.
    RefList<Sprite> m_teleports;
    Vec2 m_teleportTarget;
    bool m_teleportLock = false;
    bool m_teleporting = false;

    // A stage pieced together from rooms (dormant/RoomPlacement.cpp)

    /// Puts the new room beside the placed one, with a passage between them. Null when no side is free.
    TileMap* findDirectionAndPlaceTheMap(TileMap* placed, TileMap* newMap);
    bool isRoomEmpty(const Rect& rect) const;
    /// Edges that only touch do not count.
    static bool intersectsRect(const Rect& a, const Rect& b);
    static float getMax(float a, float b) { return std::max(a, b); }
    static float getMin(float a, float b) { return std::min(a, b); }
    TileMap* getTileMap(Vec2) const { return m_tileMap; }
    /// False when there is no map to play on.
    bool setBossMap(GameMode kind);
    void setLobby(TileMap* map);

    RefList<TileMap> m_placedMaps;
    std::vector<Rect> m_placedRects;

    // What is strewn over such a room (dormant/RoomDressing.cpp)

    void addEnemiesToMap(TileMap* map, int number, bool withKey);
    static void setEmptyMap(TileMap* map);
    void addDirtToTile(const TileMap* map, Cell cell);
    void fixStageLayerFourTiles(TileMap* map) const;
    static bool isFregile(int tile);
    static bool isOneWay(int) { return false; }

    // Walls for swimmers and for things that bounce (dormant/OtherCollisions.cpp)

    void checkForAndResolveCollisionsForWater(Movable* unit);
    void checkForAndResolveCollisionsForBouncing(Movable* unit);

    // The downward swipe (dormant/Swipe.cpp)

    virtual bool onTouchBegan(const Touch&) { return true; }
    virtual void onTouchMoved(const Touch&) {}
    virtual void onTouchEnded(const Touch&) {}
    virtual void TouchesBegan(const std::vector<Touch>& touches);
    virtual void TouchesMoved(const std::vector<Touch>& touches);
    virtual void TouchesEnded(const std::vector<Touch>&) {}
    void resetTouchStart(float dt);

    Vec2 m_touchStart;

    // Chests (dormant/Chests.cpp)

    void onjewelryBoxOpen(const Movable* chest);
    void openWeapon(const Movable* chest);
    static Sprite* getLightSpin(float seconds);
    static Sprite* getShining(float wait);

    // Who comes and who goes (dormant/Entrances.cpp)

    void loadEnemies(float dt);
    static void addAppearEffect(Node* unit);
    Movable* addRide(int kind, Vec2 point);
    void entranceSchedule(float dt);
    /// Neither of these pays a reward or counts a kill.
    void removeHero(Movable* unit);
    void removeCharacter(Movable* unit);

    RefList<EnemyBase> m_queuedTurrets;
    std::vector<Vec2> m_spawnPoints;
    RefList<Movable> m_springs;

    // Help with aiming and finding (dormant/Assists.cpp)

    /// In degrees, counter-clockwise from the right.
    float autoTargeting() const;
    EnemyBase* findTarget(float range) const;
    void coinMagnet();
    void updateIndicators();

    RefList<Sprite> m_indicators;
    bool m_autoTarget = true;

    // The end of a stage (dormant/StageClear.cpp)

    void endGame();
    void bossExplode(float dt);
    void saveCoinIfStarCollected();
    void showSuccessLayer();
    void showStageClearLayer(bool);
    void onUpdateResultErrorComplete();
    void showWarpAnimation();
    void stopWoongSound() { m_woongStopped = true; }
    void warp();
    void goToNextScene();
    /// Leaves an empty world that the game no longer knows: replace the scene in the same frame.
    void removeUsedAssets();

    int m_roomKills = 0;
    bool m_woongStopped = false;
    int m_nextStage = -9999;
    /// See hud/dormant/StageNumbers.h.
    int m_stageNumber = 0;

    // The result, counted up line by line (dormant/ResultTally.cpp)

    void updateResult(float dt);

    /// Whoever schedules `updateResult` shows "StageResult.csb" here.
    Weak<Node> m_resultLayer;
    /// How far each line of the result has been counted.
    std::array<int, 6> m_resultCounts{};
    int m_resultScore = 0;
    bool m_resultTallied = false;

    // Small callbacks and gauges (dormant/Callbacks.cpp)

    void jumpBySpring(float dt);
    void setPlayerPosition(Vec2 point);
    void angelReviveLater(float) { revive(); }
    void addSuperEffectToAdin();
    void cloudSchedule(float dt);
    static void changeSprite(Sprite* sender);
    static void menuCloseCallback(Node* sender);
    static void nodeMoveDone(Node* node) { spriteMoveDone(node); }
    void fireBulletMoveDone(Movable* shot) { removeShot(shot); }
    void removeMeFromChasing(Movable* shot);
    void removeLaser();
    void releaseCustomMovingCamera() { m_customCamera = false; }
    void shakeScreenFirst() { m_shakeOffset = {1, 0}; }
    void shakeScreenSecond() { m_shakeOffset = {-1, 0}; }
    void shakeScreenEnd() { m_shakeOffset = {}; }
    void powerTestSchedule(float dt);
    void testFunction();
    static bool keyExist(const SheetTable& table, std::string_view key) { return table.contains(key); }
    static Rect RectInset(const Rect& rect, float dx, float dy) { return rect.inset(dx, dy); }

    RefList<Sprite> m_clouds;
    Weak<Node> m_laser;
    Vec2 m_shakeOffset;
    struct {
        float seconds = 0, power = 0, perSecond = 0;
    } m_powerMeter;
    /// Where the HUD shows that meter.
    Weak<Node> m_powerMeterDisplay;

    // Hooks with nothing left to do

    void showBigMiniMap(bool) {}
    void reload() {}
    void onKeyReleased(Key) {}
    void setCurrentTileMap(Vec2) {}
    void fixStageLayerTiles(TileMap*) {}
    static bool compareNineTiles(const TileMap*, Cell, const std::array<int, 9>&) { return false; }
    void addEnemyToLoadStack(EnemyBase*, Vec2) {}
    void updateMiniMap() {}
    void addMapToMiniMap(TileMap*) {}
    void setNamingRoom(TileMap*) {}
    void addListener() {}
    void dialogFinished(Node*) {}
    void tournamentSchedule(float) {}
    void registerScriptAccelerateHandler(int) {}
    void Dispose() {}
    void getOffVehicle() {}
    void solveCollision(Movable*, Vec2, const Rect&) {}
    void checkForDoor() {}
    void checkEnding() {}
    void warpOut() {}
    void showResult() {}
    void attackHero() {}
    void updateFireStick(float) {}
    void makeGate() {}
    void npcUpdate(float) {}
    void sacrificeLater(float) {}
    void sacrificeDone() {}
    void testSchedule(float) {}
    void fire() {}
    void rateResult() {}
    void gameClearAnimationDone() {}
    void playReloadingSoundLater(float) {}
    void refreshPlayerInfo() {}
    void receivingData() {}

    bool m_buttonsBlocked = false;
};

} // namespace zorp
