#pragma once

#include "game/core/Inventory.h"
#include "game/core/Types.h"

namespace zorp {

class AwesomeDialogBox;
class Colosseum;
class GlimmerkinButton;
class Movable;
class VirtualJoystick;
class VirtualJoystickSkin;
class VirtualPadButton;

// A screen's tag tells which of its kind it is; an entry's tag, what it does.

enum class PopupTag { MainMenu = 0, CashShop = 1, CoinShop = 3, PotionShop = 7 };
enum class MainMenuEntry {
    Quest,
    Map,
    Shop,
    Insurance,
    Achievement,
    Pvp,
    Alchemy,
    Cafe,
    Load,
    DailyQuest,
    Setting,
    Reset,
};
enum class ABDialogKind { Reset, Load };
enum class ABCDialogKind { ItemAction, Review, HealOffer };
enum class SelectDialogKind { GoToQuestNPC, LoadOtherData };
enum class CashShopEntry { Coin = 1, Potion = 3, Pet = 6 };
enum class InventoryAction { Equip, ThrowAway, Cancel, Use, Sell };
enum class ArenaButton { Start, Close, Group, Global, Question };
enum class EventState { Lines, Options, Branch };

/// How `HudLayer::openScreen` dresses a screen.
struct ScreenStyle {
    /// Also takes the hero back from the character that he walked into.
    bool pausesWorld = false;
    bool popsIn = false;
    /// A rope around "imgBack".
    bool roped = true;
    bool closeBadge = false;
};

/// The console around a play scene's world, and every screen shown on it. This header is a table of contents;
/// each topic has a source file of its own.
class HudLayer : public Layer {
public:
    // The console (Console.cpp)

    static HudLayer* create();
    bool init();
    void addListener();
    void removeListener();
    void hideBtns();
    void showBtns();
    /// Replaces the scene by a new one of `GameManager::m_nextGameMode`.
    void showBIAndReplaceScene();
    void letsReplaceScene();

    Size m_winSize;
    std::unique_ptr<Inventory> m_inventory;
    Weak<VirtualJoystickSkin> m_joystickBase;
    Weak<VirtualJoystick> m_joystick;
    RefList<VirtualPadButton> m_padButtons;
    RefList<Button> m_menuButtons;
    Weak<VirtualPadButton> m_aButton;
    Weak<VirtualPadButton> m_bButton;
    Weak<Listener> m_keyboardListener;
    Weak<Listener> m_touchListener;

private:
    static Vec2 designOrigin() { return designArea().origin(); }
    void addCurtain();
    void addConsoleFrame();
    void addStick(bool enabled);
    void addPadButtons(bool enabled);
    void addSystemButtons();
    void addPressStart();
    // A controller is heard, and changes nothing.
    void registerControllerListener();
    void onConnectController(const ControllerEvent&) {}
    void onDisconnectedController(const ControllerEvent&) {}
    void onKeyDown(const ControllerEvent&) {}
    void onKeyUp(const ControllerEvent&) {}
    void onAxisEvent(const ControllerEvent&) {}

    std::array<Vec2, 5> m_joystickPosition;
    /// The next scene has been built, and `GameManager` already leads to its world.
    bool m_sceneReplaced = false;
    Weak<Listener> m_controllerListener;

public:
    // The status panel (StatusPanel.cpp)

    void setExp(int level, int exp, int expToNextLevel);
    /// `setExp` with the hero's saved level and EXP.
    void refreshExp();
    void setEnergy(int hp, int maxHp);
    void showInfo(std::string_view text);
    void hideInfo();
    void showPotSoul(Vec2 position);
    void showWingballCount(Vec2 position);
    void starCollected(int count);
    void keyCollected(int count);
    void updateCoin(int count);
    void setWeapon(int) {}
    void setTotalBulletCount(int, int) {}
    void setBulletCount(int, int) {}
    void updateQuestInfo() {}

    Weak<Node> m_hudRoot;
    Weak<Label> m_coinLabel;
    Weak<Label> m_keyCountLabel;
    int m_starCount = 0;

private:
    void addInfoLabel();
    void addStatusPanel();
    void oneSecUpdate(float dt);
    Sprite* flyToCounter(std::string_view frame, Vec2 from, void (HudLayer::*onArrival)());
    void onPotSoulMoveDone();
    void onWingballMoveDone();

    Weak<Label> m_infoLabel;

public:
    // The mailbox: the host and the server leave a value here, and `update` acts on it.

    void update(float dt);
    /// The mailbox's one step that the arena takes too: a video that has been watched is paid wherever it
    /// was.
    void payForVideo(float dt);
    void showDataLoadedAlert();

    bool m_videoDonePending = false;
    bool m_arenaScoreNotFound = false;
    bool m_leagueResultPending = false;
    int m_leagueResultRank = -1;
    bool m_otherDataPending = false;
    int m_otherDataLevel = -1;
    int m_otherDataExp = -1;
    bool m_dataLoadedAlertPending = false;

    // The popup stack. An open-screen pointer below is set by the code that opens the screen; `closePopup`
    // clears it, with the screen's selection, and stops the screen's timers (PopupStack.cpp).

    /// Loads a layout, centres it, dresses it and pushes it.
    Node* openScreen(const std::string& layoutFile, ScreenStyle style = {});
    void setAsPopup(Node* screen);
    void closePopup();
    /// The screen that the player is looking at, through the wait indicator if that is up; null in play.
    Node* frontScreen() const;
    /// Makes the top screen's "sptSelect" its cursor, and selects an entry.
    void startSelecting(Node* firstEntry);
    /// A first press selects; a second press on the same entry acts.
    void selectCurrentItem(Node* entry);
    void selectMenu(Node* entry);
    /// For a screen that opened by itself, without a press: for its first half second, and for a button that
    /// was already held as it opened, A and B were meant for the game and not for it.
    void letScreenSettle(Node* screen);
    bool isScreenSettling() const { return m_settlingScreen != nullptr; }
    /// A choice confirmed on the top screen: `shown` blinks while A and B are held, and a second later
    /// `effect` runs, unless the screen has gone meanwhile. With the shops' own blink (town/Shopfront.cpp).
    void confirmChoice(Node* shown, std::function<void()> effect);

    RefList<Node> m_popupStack;
    Weak<Node> m_currentPopup;
    Weak<Node> m_currentSelector;
    Weak<Node> m_currentItem;
    Weak<Node> m_cursor;

private:
    void closeScreen(Node* screen);
    void performEntry(Node* entry);
    void openHubEntry(CashShopEntry entry);

    Weak<Node> m_settlingScreen;

    /// One entry, which may be null, for each screen below the top.
    RefList<Node> m_savedSelectors;
    RefList<Node> m_savedItems;
    Weak<Node> m_menuEntry;

public:
    // The wait indicator (WaitIndicator.cpp)

    void showIndicator();
    void hideIndicator();

    Weak<Node> m_indicatorPopup;

private:
    void indicatorTimeOver(float dt);

public:
    // Questions answered with A or B (Dialogs.cpp)

    void showABDialog(std::string_view title, std::string_view optionA, std::string_view optionB,
                      ABDialogKind kind);
    /// Pauses the world and asks a question that A answers with yes and B with no.
    void showSelectDialog(std::string_view title, SelectDialogKind kind);
    /// A on either dialog.
    void confirmABDialog();
    void confirmSelectDialog();
    void showAskReview();
    void showLoadOtherDataPopup();

    Weak<Node> m_abDialog;
    Weak<Node> m_selectDialog;

    // Toasts and trimmings (Trimmings.cpp)

    /// A finished text.
    void showInstanceMessage(std::string_view text, float seconds);
    /// Moves a toast under way to where it rests now that the first screen has opened or the last closed.
    void settleToast();
    /// The text of a key, for two seconds.
    void toast(std::string_view key);
    /// `toast` with the sound of a refusal.
    void refuse(std::string_view key);
    /// The pop-in bounce.
    static void ddiyong(Node* node);
    static void ropeAround(Node* node);
    static Sprite* addBToCloseToLayer(Node* screen);
    static Movable* changeGemToAnimation(Node* icon);
    static Movable* changeCoinToAnimation(Node* icon);
    static Sprite* addSpriteToButton(std::string_view picture, Node* button, bool fromFrame);

    // Keys (Keyboard.cpp)

    void onKeyPressed(Key key);
    void onKeyReleased(Key key);

    // Where A, B, the arrows, START and SELECT go (InputRouter.cpp)

    void onAPress();
    void onBPress();
    /// The arena's controller while it takes A and B in place of the HUD; otherwise null.
    Colosseum* arenaInCharge() const;
    void onUpPress() { onArrowPress(Direction::Up); }
    void onDownPress() { onArrowPress(Direction::Down); }
    void onLeftPress() { onArrowPress(Direction::Left); }
    void onRightPress() { onArrowPress(Direction::Right); }
    void onUpRelease() { m_arrowReleased = true; }
    void onDownRelease() { m_arrowReleased = true; }
    void onLeftRelease() { m_arrowReleased = true; }
    void onRightRelease() { m_arrowReleased = true; }
    void onStartClick();
    void onSelectClick();

    /// The credits are rolling.
    bool m_inputLocked = false;
    /// An animation owns the HUD: A, B, START and SELECT wait.
    bool m_isBusy = false;
    /// An evolution, or the way into the arena, is running: A, B and the arrows wait.
    bool m_isEvolving = false;

private:
    /// A talk or an animation has A and B, so a screen opened now could not be closed.
    bool isHeroEngaged() const;
    bool isFreeForAScreen() const;
    void onArrowPress(Direction direction);
    void skipIntro();
    void advanceTalk();
    void skipEvent();
    void chooseAnswer(int option, std::function<void()> then);

    /// A held arrow moves the cursor once.
    bool m_arrowReleased = true;

public:
    // The main menu (MainMenu.cpp)

    void showMenus();
    void openMenuEntry(MainMenuEntry entry);
    void showAchievement();
    void showPVP();
    void onCafeClick();
    void onLoadClick();
    void loadData() {}
    void onResetClick();

    // The world map (WorldMap.cpp)

    void showMap();

    Weak<Node> m_mapPopup;

    // Starting again from nothing (Reset.cpp)

    void processReset();

    // The settings (SettingsScreen.cpp)

    void showSetting();
    void selectSettingItem(Node* entry);
    void onMusicClick();
    void onEffectClick();
    void onReviewClick();

    Weak<Node> m_settingPopup;
    Weak<Node> m_settingItem;

    // Death (stage/DeathPopup.cpp)

    void showDeadPopup();
    void updateDeadPopup(float dt);
    void onReviveByGem();
    void onReviveByVideo();
    void onReviveByDead();
    /// Full health, and a new scene at the check point.
    void returnToCheckPoint();

    Weak<Node> m_deadPopup;
    float m_deadCountdown = 5;

    // Scripted events: lines, answers and the black bars (town/Events.cpp)

    void showEvent(int eventIndex, bool isQuest);
    void showQuestComplete(int eventIndex);
    void showSingleNPCMessage(std::string_view text);
    void onEvent(float dt);
    void readyToShowNextTalk();
    void endEvent();

    int m_eventId = -1;
    EventState m_eventState = EventState::Lines;
    int m_chosenOption = -1;
    bool m_nextTalkReady = false;
    int m_talkIndex = 0;
    Weak<Sprite> m_letterboxTop;
    Weak<Sprite> m_letterboxBottom;

private:
    /// True once for each request to show the next line.
    bool takeTalkRequest();
    void playEventLine();
    void askForAnswer();
    void playBranchLine();
    void onQuestCompleteEvent(float dt);
    void onDisposableMessageEvent(float dt);
    void showBlackTopAndBottom();
    void hideBlackTopAndBottom();

    bool m_eventFlag = false;
    int m_questCompleteId = 0;

public:
    // The box with the two answers (town/AnswerBox.cpp)

    Weak<Node> m_talkBox;

private:
    void showOptions(std::string_view textA, std::string_view textB);
    void updateTalkBoxRope(float dt);
    void onTalkBoxResizeDone();
    void removeAnswerBox();

public:
    // The opening and the credits (town/OpeningAndCredits.cpp)

    void showIntro();
    void showCredit();

    Weak<Node> m_introPopup;

private:
    void onLoading(float dt);
    void changeSceneAfter(float seconds);

    float m_introTimer = -2;

    // The ending (town/Ending.cpp)

    void showEnding(int endingIndex);
    void updateEnding(float dt);

    int m_endingId = 0;
    int m_endingLineIndex = 0;
    int m_endingCursorY = 0;
    RefList<Node> m_endingEntries;

public:
    // The quest log (town/QuestLog.cpp)

    void showQuest();

    Weak<Node> m_questPopup;

    // The way to the quest's character (town/QuestTravel.cpp)

    void showQuestDoneAlert();
    void selectSelectDialog(float dt);
    void showGoToNPC();
    void showGoToNPCProgress(float dt);
    /// A on the travel screen.
    void travelToQuestNPC();

    Weak<Node> m_goToNPCPopup;
    /// The player was told that the bag cannot take all that lies on the floor, and travels without it.
    bool m_dropsLeftKnowingly = false;

    // The daily quests' screen (town/DailyQuests.cpp)

    void showDailyQuest();
    void updateDailyQuest(float dt);
    void selectDailyQuestButton(Node* button);

    Weak<Node> m_dailyQuestPopup;
    Weak<Node> m_dailyQuestButton;

    // The bag and the hero's sheet (town/InventoryScreen.cpp)

    void showInventory();
    void equipItem(int slot);

    int m_heroIndex = 0;
    Weak<Node> m_inventoryPopup;

private:
    void updateHeroSheet();

public:
    // The grid of the bag's slots, on every screen that shows it (town/SlotGrid.cpp)

    void updateInventory();
    void selectInventorySlot(Node* entry);

    Weak<Node> m_inventorySlot;

private:
    void setUpSlotGrid(Node* screen, void (HudLayer::*onSlotTap)(Node*));

public:
    // What an item is and gives (town/Items.cpp)

    ItemType getItemTypeInSlot(int slot) const;
    static int getHPFromItem(std::string_view itemName);
    static int getAPFromItem(std::string_view itemName);
    static int getDPFromItem(std::string_view itemName);
    static int getGPFromItem(std::string_view itemName);
    static int getSPFromItem(std::string_view itemName);
    static InventorySlotType getInventoryTypeForItemType(ItemType type);
    static Sprite* getIconSprite(std::string_view itemName);
    static Sprite* addSpriteToButton(std::string_view itemName, Node* button);

private:
    // What A does to an item in the bag (town/ItemActions.cpp)

    void offerItemActions(int slot);
    void chooseItemAction(int option);
    void useItem(const std::string& item);

    // Paying and the bag: each check tells the player what is lacking. A change of the bag is saved with the
    // frame that pays for it (town/Trade.cpp).

    bool checkRoomFor(std::string_view item, int count = 1);
    /// The same for a bag as it will be, such as one that a trade has already taken from.
    bool checkRoomFor(std::string_view item, int count, const Inventory& bag);
    bool checkCoins(int price);
    bool checkGems(int price);
    void putInBag(std::string_view item, int count = 1);
    void takeFromBag(std::string_view item, int count);
    /// The entry is on the top screen, and nothing is being confirmed.
    bool canPress(const Node* entry) const;

public:
    // The smith (town/SmithShop.cpp)

    void showShopLayer(const std::string& shopKeeper);
    void selectShopItem(Node* entry);
    void showBuyLayer(Node* good, const std::string& itemName);
    /// A on the buy popup.
    void confirmPurchase();
    void onBuyItemClick();
    /// The lines under the grid follow the cursor: what a good is and costs, or what a slot holds and selling
    /// it pays.
    void showSelectedLines();

    Weak<Node> m_shopLayer;
    Weak<Node> m_shopItem;
    Weak<Node> m_buyLayer;

    // The three-option dialog (town/ThreeOptionDialog.cpp)

    void showABCDialog(std::string_view title, std::string_view option0, std::string_view option1,
                       std::string_view option2, ABCDialogKind kind);
    void selectABCOption(Node* option);
    void closeABCLayerLater(float dt);

    Weak<Node> m_abcDialog;
    Weak<Node> m_abcOption;

private:
    /// Asks what to do: cancel, or one of these.
    void offerActions(std::string_view first, std::string_view second);
    void confirmOption(int option);
    void answerHealOffer(int option);
    void answerReviewPrompt(int option);

public:
    // The shop hub (town/ShopHub.cpp)

    void showCashShop();

    Weak<Node> m_cashShopPopup;

private:
    Node* openStore(const std::string& layoutFile, PopupTag tag, std::string_view titleKey,
                    std::string_view firstEntry);

public:
    // Coins for gems (town/CoinShop.cpp)

    void showCoinShop();
    void onCoinShopItemClick(Node* offer);
    /// The second press on an offer of the coin shop.
    void buyCoins(Node* offer);

    // Potions (town/PotionShop.cpp)

    void showPotionShop();
    void onPotionBuyClick(Node* button);
    void updatePotionLayer(float dt);

    Weak<Node> m_potionShopPopup;

private:
    void handOverPotion(std::string_view potion);

public:
    // Pets (town/PetShop.cpp)

    void showPetShop();
    void selectPetShopButton(Node* button);

    Weak<Node> m_petShopPopup;
    Weak<Node> m_petShopButton;

    // The rewards of videos (town/VideoRewards.cpp)

    void videoDone();

    // The alchemist (town/Alchemist.cpp)

    void showAlchyShop();
    void selectAlchyShopItem(Node* slot);
    void updateAlchyShop();
    void showItemSelectFromInventory();
    void selectItemSelectFromInventorySlot(Node* entry);
    /// A in the alchemist's room.
    void pressAInAlchyShop();
    void onAcceptCombineInAlchyShop();
    /// SELECT in the alchemist's room.
    void cancelCombination();
    void alchyUpdate(float dt);
    static int getGemForMinute(int minutes);

    Weak<Node> m_alchyShopPopup;
    Weak<Node> m_alchyShopItem;
    Weak<Node> m_itemSelectPopup;

private:
    /// The key of what stands in the way of combining the pair in the slots; empty when nothing does.
    std::string_view combinationObstacle() const;
    void startCombination();
    void hurryCombination();
    void finishCombination();
    void reopenAlchyShop();

    bool m_alchyCanCombine = false;
    int m_alchyNextWeaponIndex = -1;
    std::string m_alchyResultWeapon;

public:
    // The exchange (town/Exchange.cpp)

    void showSAMShop();
    void selectSamShopItem(Node* slot);
    void updateSamShop();

    Weak<Node> m_samShopPopup;
    Weak<Node> m_samShopItem;

private:
    int possibleBatches() const;
    void offerExchange();
    void chooseExchange(int option);

    std::string m_samIngredient;
    std::string m_samResult;
    int m_samTier = 0;
    int m_samRatio = 7;

public:
    // Insurance (town/Insurance.cpp)

    void showPeterInsuranceShop();
    void selectPeterInsurancePlan(int plan);
    void onChoosedInsurancePlan(Node* option);
    void onConfirmInsurancePlan(Node* option);
    void addInsurance(int hours);

    Weak<Node> m_peterShopPopup;
    Weak<Node> m_peterShopOption;

    // The clinic (town/Clinic.cpp)

    void showDoctorShop();
    void selectDoctorShopItem(Node* slot);
    void updateDoctorShop();
    /// A in the clinic.
    void tryEvolution();
    void evolving(float dt);

    Weak<Node> m_doctorShopPopup;
    Weak<Node> m_doctorShopItem;

private:
    void evolve();

    int m_evolutionProgress = 0;

public:
    // The arena's panel (arena/ArenaPanel.cpp)

    void showArena();
    void updateArenaPopup(float dt);
    /// Ends the wait for the top ten once the server has said that nobody has a score today.
    void takeScoreNotFound();
    /// A, or a tap, on one of the panel's buttons.
    void pressArenaButton(ArenaButton button);
    void onPlayArena();
    void closeArenaPopup();
    static void showGroupRank();
    void showTopRank();
    /// Hides what waits for the server's answer, and what the panel never shows.
    static void blankArenaPanel(Node* panel);

    static constexpr int kArenaRows = 10;
    Weak<Node> m_arenaPopup;
    bool m_arenaTopListReady = false;
    std::vector<std::string> m_arenaTopNames;
    std::vector<int> m_arenaTopScores;
    std::vector<int> m_arenaTopWeapons;
    bool m_arenaMyRankReady = false;
    int m_arenaMyRank = -1;

private:
    void showArenaTopList();
    void askOwnArenaRank();
    void showOwnArenaRank(std::string_view rank);

public:
    // The league's rules and its result (arena/LeagueRewards.cpp)

    void showArenaInfo();
    void showLeagueResult();

    // The score of a run in the arena (arena/ColosseumResult.cpp)

    static int getCurrentWeaponIndex();

public:
    // Dormant: nothing in play reaches these (dormant/).

    // Older dialogs and talk (town/dormant/Dialogs.cpp)

    void showDialog(std::string_view text);
    void showNextTalk();
    void onDialogDone();
    void onEndCredit();
    void showTalk(std::string_view text);
    void hideTalk();
    void blinkActionHint();

    Weak<AwesomeDialogBox> m_dialogBox;
    Weak<Label> m_talkLabel;
    Weak<Sprite> m_actionHint;

    // Older shop operations (town/dormant/ShopExtras.cpp)

    void selectCashShopItem(Node* entry);
    static int getAlchyWeaponCombineMinutes(int rank);

    Weak<Node> m_cashShopItem;

    // The player's record, read back from the server (town/dormant/RecordSetters.cpp)

    static void setEquipmentData(std::string_view record);
    static void setPetsInUseData(std::string_view record);
    static void setQuestDoneData(std::string_view record);

    // Keys (dormant/SpareControls.cpp)

    virtual void keyDown(int code);
    virtual void keyUp(int code);
    void toggleAuto(bool notify);
    void tryResultOK() {}

    // Hearts and bullets (dormant/Hearts.cpp)

    void addHeartAnimated(Vec2 position);
    void addHeartDone(Node* heart);
    void addEnergyEffect();
    void addEnergyDone(float dt);
    void reduceLife();
    void reduceBulletCount();
    static void spriteMoveDone(Node* node) { node->removeFromParent(); }
    static void nodeMoveDone(Node* node) { node->removeFromParent(); }

    RefList<Sprite> m_heartIcons;
    RefList<Sprite> m_bulletIcons;

    // The quest tracker (dormant/QuestTracker.cpp)

    void initQuest(int index, const std::string& itemName, int done, int total);
    void checkQuestForCollectingItem(std::string_view itemName);

    std::array<std::string, 3> m_questTrackerItems;

    // A boss's energy (dormant/BossBar.cpp)

    void displayBossEnergy(std::string_view name);
    void setBossEnergy(float percent);

    Weak<Label> m_bossNameLabel;
    Weak<DrawNode> m_bossBarBack;
    Weak<DrawNode> m_bossBarFill;
    int m_bossBarWidth = 0;

    // The achievement banner (dormant/AchievementBanner.cpp)

    void showAchievementComplete(std::string_view text);
    static void achievementEffect(Node* banner);

    // A stage's title card (dormant/StageTitle.cpp)

    void showStageTitle();
    void whiteGunFired();
    void stageTitleLineUpdate(float dt);

    Weak<Sprite> m_titleGun;
    Weak<DrawNode> m_titleUnderline;
    float m_titleUnderlineTarget = 0;
    float m_titleUnderlineWidth = 0;

    // The name entry (dormant/NameEntry.cpp)

    void showTyping();
    void typingCursorBlinking(float dt);
    /// A character, or "<-" to take the last one back.
    void typing(std::string_view key);

    Weak<Label> m_nameLabel;
    std::string m_nameText;

    // The pause menu and the ways out of a stage (dormant/PauseMenu.cpp)

    enum class CloseMode { None, Retry, StageSelect, Main, NextStage };
    void showPauseLayer();
    /// Nothing happens unless the pause menu is open.
    void resumeGame();
    void retryStage() { closeStage(CloseMode::Retry); }
    void toStageSelect() { closeStage(CloseMode::StageSelect); }
    void toMain() { closeStage(CloseMode::Main); }
    void nextStage() { closeStage(CloseMode::NextStage); }
    void closeStage(CloseMode mode);
    void closeSchedule(float dt);

    Weak<Node> m_pauseLayer;
    CloseMode m_closeMode = CloseMode::None;

    // The screen after a stage (dormant/StageResult.cpp)

    void tryGameContinue();
    void reviveFromVideo();
    void reviveLater(float dt);
    void videoFailed() { hideIndicator(); }
    void closeVideoDone(float dt);
    void closeVideoFailed(float dt);
    void coinLabelScheduler(float dt);
    void enemyLabelScheduler(float dt);
    void expLabelScheduler(float dt);

    /// Whoever ends the stage shows "StageContinue.csb" here, and says what was won.
    Weak<Node> m_continuePopup;
    struct {
        int coins = 0, defeated = 0, enemies = 0, exp = 0;
    } m_stageReward;
    int m_continueCount = 0;

    // The pad of sprite buttons (dormant/SpritePad.cpp)

    void setButtonSize(float size);
    void initializeSreen(int mode);
    void enableButtons(bool enabled);
    void enableJoystick(bool enabled);
    void removeUsedAssets();
    /// Holds the game for a message box, which is the caller's to show.
    void showDialog(std::string_view title, std::string_view text, std::string_view button);
    void messageBoxClosed(Node* node);

    RefList<GlimmerkinButton> m_glimmerkinButtons;
    Weak<GlimmerkinButton> m_glimmerkinButtonA;
    Weak<GlimmerkinButton> m_glimmerkinButtonB;
    Weak<GlimmerkinButton> m_glimmerkinButtonC;

    // Bombs and potions (dormant/Consumables.cpp)

    void useBomb();
    void usePotion();

    bool m_unlimitedBombs = false;
    bool m_unlimitedPotions = false;

    // The hooks of shops and services that are gone (dormant/ShopHooks.cpp)

    void shareFacebook();
    void facebookSafe(float dt);
    static void playCoinSoundLater();
    void closeWaitMessageBoxLater();
    void closeWaitMessageBoxLaterAndShowSucess();
    void closeWaitMessageBox(float) {}
    void closeWaitMessageBoxAndShowSuccess(float) {}
    void setSelector(Node* cursor) { m_currentSelector = cursor; }
    static std::string getWeaponName(int) { return {}; }
    void onSaveClick() {}
    void setScore(int) {}
    void suggestBombShop() {}
    void buyBomb() {}
    void suggestPotionShop() {}
    void starCollectedFancy(int) {}
    void starChange(float) {}
    void onFreeCoin() {}
    void onReplayVideo() {}
    void recommandCoinShopClosed(Node*) {}
    void notEnoughGemClosed(Node*) {}
    void playBackgroundMusicLater(float) {}
    void buyGemClosed(Node*) {}

    // Named leagues (arena/dormant/Leagues.cpp)

    static std::string GetCurrentLeagueText();

    // The player's record, as it goes to the server (arena/dormant/RecordFields.cpp)

    static std::string getPetInUseData();
    static std::string getEquipmentData();
    static std::string getQuestDoneData();
    /// Uploads the whole record.
    static void saveData();

    // What the server's answers about the record leave to the HUD (arena/dormant/RecordRequests.cpp)

    void onUserInfoNotFound() {}
    void onUserInfoFailed() {}
    void onCreateUserCreated() {}
    void onCreateUserFailed() {}

    std::string m_messageBoxText;
};

} // namespace zorp
