// Four quests a day: their draw, and the screen where they are claimed.

#include "game/arena/ServerManager.h"
#include "game/core/GameManager.h"
#include "game/core/LanguageManager.h"
#include "game/core/Progress.h"
#include "game/core/SaveKeys.h"
#include "game/hud/HudLayer.h"
#include "game/hud/Screen.h"
#include "game/stage/HelloWorld.h"
#include "game/town/Figures.h"

namespace zorp {
namespace {

using enum UnitType;
using Targets = std::array<UnitType, kDailyQuestCount>;

// Negative, so that showMonsterQuest can tell a missing target from a stored unit type.
constexpr int kNoTarget = -1;
// Band 0 pays 5 gems for a monster quest, band 3 pays 20.
constexpr int kGemsPerBand = 5;
constexpr float kIconSide = 22;
constexpr float kRefreshInterval = 0.99f;

// EvilTree must stay first: showTreeQuest draws quest 0 with a fixed text and picture, whatever
// target is stored.
constexpr Targets kBeginnerTargets{EvilTree, Slime, Wolf, EyedSlime};
/// For the level bands after the beginners'.
constexpr std::array<UnitType, 8> kCandidates[] = {
    {Slime, Wolf, Rat, EyedSlime, BabyYeti, BabyFalcon, BabyIceGolem, BabyHornyYeti},
    {ChildYeti, Wolf, ChildHornyYeti, ChildIceGolem, BabyYeti, BabyFalcon, BabyIceGolem, BabyHornyYeti},
    {ChildYeti, Slime, ChildHornyYeti, ChildIceGolem, AdultYeti, AdultFalcon, AdultIceGolem, AdultHornyYeti},
};

constexpr int kLevelsPerBand = 10;

/// 0 below level 10, up to 3 from level 30 on.
int levelBand() {
    // Integer division: level 9 gives 0, level 25 gives 2, and level 57 gives 5, which is cut to
    // 3. The upper limit is the number of candidate rows, so band - 1 is a valid row for every
    // band above 0.
    return std::clamp(HelloWorld::getHeroLevel() / kLevelsPerBand, 0,
                      static_cast<int>(std::ssize(kCandidates)));
}

Targets drawTargets(int band) {
    if (band == 0)
        return kBeginnerTargets;
    const auto& candidates = kCandidates[band - 1];
    Targets targets{EvilTree};
    // The position moves on only when the drawn type is new; a duplicate is overwritten by the
    // next draw. The loop can end because each row holds eight different types and just three are
    // needed.
    for (auto next = targets.begin() + 1; next != targets.end();) {
        *next = candidates[randomBelow(static_cast<int>(candidates.size()))];
        // The search covers the targets before this one, and returns next itself when none of them
        // matches.
        if (std::find(targets.begin(), next, *next) == next)
            ++next;
    }
    return targets;
}

bool isDone(int quest) {
    return store().getBool(key::dailyDone(quest));
}

bool isRewarded(int quest) {
    return store().getBool(key::dailyRewarded(quest));
}

bool isClaimable(int quest) {
    return isDone(quest) && !isRewarded(quest);
}

// Counts a day once, although the screen calls this at every refresh: the stored day is set
// together with the counter, so later calls on that day change nothing. Quests need to be done for
// this, not claimed.
void countDayWhenAllAreDone() {
    for (int quest = 0; quest < kDailyQuestCount; ++quest)
        if (!isDone(quest))
            return;
    const ServerManager& clock = leagueClient();
    if (const int today = clock.getDate(); clock.readDate(store().getInt(key::kDailyAllDoneDay)) != today) {
        store().setInt(key::kDailyAllDoneDay, today);
        addToCounter(key::kDailyAllDoneCount);
    }
}

Button* buttonOf(Node* screen, int quest) {
    return screen->need<Button>(numbered("btn", quest));
}

Node* descriptionOf(Node* screen, int quest) {
    return screen->need(numbered("imgDescription", quest));
}

void animateGem(Node* button) {
    HudLayer::changeGemToAnimation(button->need("sptIcon"))->setScale(0.5f);
}

// Leaves the reward label as the layout has it, and claimReward pays the number found there.
void showTreeQuest(Node* screen) {
    Node* description = descriptionOf(screen, 0);
    setTextOf(description, "lblDescription", "find and destroy");
    GameManager::runAnimation(description->need<Sprite>("sptIcon"), "treeEvil", true);
    animateGem(buttonOf(screen, 0));
}

void showMonsterQuest(Node* screen, int quest) {
    Node* description = descriptionOf(screen, quest);
    setTextOf(description, "lblDescription", "find and defeat");
    const int target = store().getInt(key::dailyTarget(quest), kNoTarget);
    // With no target stored, the icon and the reward stay as the layout has them.
    if (target < 0)
        return;

    const auto type = static_cast<UnitType>(target);
    Node* icon = description->need("sptIcon");
    Node* figure =
        description->addChild(EnemyBase::createFigure(type, HelloWorld::getUnitName(type), "pot.png"));
    // The figure takes the icon's place, so the position has to be read before the icon is
    // removed.
    figure->setPosition(icon->position());
    shrinkToFit(figure, kIconSide);
    icon->removeFromParent();

    Node* button = buttonOf(screen, quest);
    // This label is also the amount that claimReward pays. It follows the hero's band at the time
    // the screen opens, not at the time of the draw.
    setText(button, "lblReward", (levelBand() + 1) * kGemsPerBand);
    animateGem(button);
}

// Shows a quest's progress: the button is white and enabled while the reward waits, grey before
// and after. Once claimed, the "V" replaces the number in the reward label.
void showState(Node* screen, int quest) {
    Button* button = buttonOf(screen, quest);
    button->setEnabled(isClaimable(quest));
    button->setColor(isClaimable(quest) ? kWhite : kGrey);
    if (isDone(quest))
        setTextOf(descriptionOf(screen, quest), "lblDescription", "quest complete");
    if (isRewarded(quest)) {
        button->need("sptIcon")->setVisible(false);
        setText(button, "lblReward", "V");
    }
}

void showTimeToMidnight(Node* screen) {
    const std::string left = GameManager::getTimeLeftInString(leagueClient().secondsLeftToday());
    setText(screen, "lblTimeLeft", fmt::format("{}: {}", textOf("time left"), left))
        ->setFont(languages().getLocalizedFont());
}

void claimReward(Node* button) {
    const int quest = button->tag();
    // Also keeps the label from being read as a number once showState has turned it into a "V".
    if (!isClaimable(quest))
        return playSound(SoundId::Negative);
    game().addGem(toInt(button->need<Text>("lblReward")->text()));
    store().setBool(key::dailyRewarded(quest), true);
    playSound(SoundId::Coin);
    game().getHudLayer()->toast("reward received");
}

} // namespace

void HelloWorld::resetDailyQuest(bool force) {
    // Everybody in a level band hunts the same monsters on the same day.
    const ServerManager& clock = leagueClient();
    seedRandom(clock.getDay());

    const int today = clock.getDate();
    // Until the server's time has been received, no day counts as new and the old quests stay;
    // force draws regardless.
    const bool isNewDay = clock.m_timeReceived &&
                          clock.readDate(store().getInt(key::kDailyDrawDay, ServerManager::kNoDate)) != today;
    if (!isNewDay && !force)
        return;
    store().setInt(key::kDailyDrawDay, today);
    // The position in the draw is the quest's number. The two flags are cleared along with the
    // target, or a new quest would start out done or claimed.
    for (int quest = 0; const UnitType target : drawTargets(levelBand())) {
        store().setInt(key::dailyTarget(quest), toInt(target));
        store().setBool(key::dailyDone(quest), false);
        store().setBool(key::dailyRewarded(quest), false);
        ++quest;
    }
}

void HelloWorld::checkDailyQuest(UnitType type) {
    for (int quest = 0; quest < kDailyQuestCount; ++quest) {
        // The targets of one draw differ, so a kill completes one quest at most. The isDone check
        // keeps further kills of the same type from repeating the toast.
        if (store().getInt(key::dailyTarget(quest), kNoTarget) == toInt(type) && !isDone(quest)) {
            store().setBool(key::dailyDone(quest), true);
            game().getHudLayer()->toast("daily quest complete");
        }
    }
}

void HudLayer::showDailyQuest() {
    Node* screen = m_dailyQuestPopup = openScreen("DailyQuest.csb", {.closeBadge = true});
    GameManager::makeItSiluk(screen->need("sptSelect"));
    showTreeQuest(screen);
    for (int quest = 1; quest < kDailyQuestCount; ++quest)
        showMonsterQuest(screen, quest);

    // Forgetting the last button makes the selection below move the cursor without claiming
    // anything.
    m_dailyQuestButton = nullptr;
    selectDailyQuestButton(buttonOf(screen, 0));
    schedule(&HudLayer::updateDailyQuest, kRefreshInterval);
}

// Refreshes the open screen, and takes itself off the schedule once there is no screen.
void HudLayer::updateDailyQuest(float) {
    if (!m_dailyQuestPopup)
        return unschedule(&HudLayer::updateDailyQuest);
    for (int quest = 0; quest < kDailyQuestCount; ++quest)
        showState(m_dailyQuestPopup, quest);
    countDayWhenAllAreDone();
    showTimeToMidnight(m_dailyQuestPopup);
}

// The first press on a button selects it, the second claims its reward.
void HudLayer::selectDailyQuestButton(Node* button) {
    if (!button)
        return;
    m_dailyQuestPopup->need("sptSelect")->setPosition(button->position());
    if (button == m_dailyQuestButton)
        claimReward(button);
    m_dailyQuestButton = button;
    // Shows the new state at once instead of at the next tick; it must follow the claim, which
    // reads the reward label that this may overwrite.
    updateDailyQuest(0);
}

} // namespace zorp
