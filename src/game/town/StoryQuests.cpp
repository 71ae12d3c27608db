// A story quest from its acceptance to its reward.

#include "game/core/GameManager.h"
#include "game/core/LanguageManager.h"
#include "game/core/Progress.h"
#include "game/core/SaveKeys.h"
#include "game/hud/HudLayer.h"
#include "game/stage/HelloWorld.h"
#include "game/town/QuestRow.h"

namespace zorp {
namespace {

// Ties a quest to the skill flag it switches on and to the text that explains the skill.
struct Lesson {
    int event;
    bool Movable::*skill;
    std::string_view description;
};

/// How long the HUD explains a skill that a quest has taught.
constexpr float kLessonSeconds = 10;
/// A met quest offers the way to its character after this long, then asks again until the hero is free.
constexpr float kOfferDelay = 1;
constexpr float kOfferRetry = 0.5f;

constexpr Lesson kLessons[] = {
    {story::kDash, &Movable::m_dashUnlocked, "dash enabled description"},
    {story::kChargedShot, &Movable::m_chargeUnlocked, "gather enabled description"},
};

/// Null when that quest teaches nothing.
const Lesson* teach(Movable* hero, int event) {
    const Lesson* lesson = std::ranges::find(kLessons, event, &Lesson::event);
    if (lesson == std::end(kLessons))
        return nullptr;
    // Setting the flag again changes nothing, so teach may run both when the conditions are met
    // and when the reward is claimed.
    hero->*lesson->skill = true;
    return lesson;
}

} // namespace

void HelloWorld::setQuest() {
    // The arena quest is marked as done on acceptance and never becomes the current quest here.
    if (m_npcQuestIndex == story::kArena)
        return markQuestDone(story::kArena);

    const QuestRow quest(m_npcEvent, m_npcQuestIndex);
    if (!quest.isQuest())
        return;
    // Kills are counted from acceptance, so earlier ones are wiped. Wanted items have no such
    // counter: what already lies in the bag counts.
    for (const Amount& wanted : quest.requirements())
        if (getItemType(wanted.name) != ItemType::Item && m_unitStat.contains(wanted.name))
            store().setInt(key::killsOf(wanted.name), 0);
    // Must be cleared for the new quest, or checkQuestDone would return at once on the flag of the
    // last one.
    store().setBool(key::kCurrentQuestMet, false);
    store().setInt(key::kCurrentQuest, m_npcQuestIndex);
    game().getHudLayer()->updateQuestInfo();
    updateQuestBalloons();
}

bool HelloWorld::isCountedInBag(std::string_view name) const {
    const ItemType type = getItemType(name);
    return type == ItemType::Item || type == ItemType::Weapon;
}

// The bag is asked first, then the kill counter. A name that belongs to neither gives nothing,
// which is not the same as 0.
std::optional<int> HelloWorld::questProgress(std::string_view name) const {
    if (isCountedInBag(name))
        return game().getHudLayer()->m_inventory->getTotalItemCount(name);
    if (m_unitStat.contains(name))
        return store().getInt(key::killsOf(name));
    return std::nullopt;
}

bool HelloWorld::isQuestConditionMet() const {
    const auto quest = QuestRow::running(m_npcEvent);
    return quest && std::ranges::all_of(quest->requirements(), [this](const Amount& wanted) {
               // A name without progress falls back to the wanted count and so passes. With 3 of 5
               // collected, 3 >= 5 fails and the quest stays open.
               return questProgress(wanted.name).value_or(wanted.count) >= wanted.count;
           });
}

void HelloWorld::checkQuestDone() {
    // The saved flag lets the rest happen once per quest, however often this is called.
    if (store().getBool(key::kCurrentQuestMet) || !isQuestConditionMet())
        return;
    store().setBool(key::kCurrentQuestMet, true);
    teach(m_player, m_npcQuestIndex);
    updateQuestBalloons();
    // The arena takes A and B for itself, so nobody could answer the offer there.
    if (m_gameMode != GameMode::Arena)
        scheduleOnce(&HelloWorld::offerTravel, kOfferDelay);
}

void HelloWorld::offerTravel(float) {
    // Checked again because wanted items may have left the bag during the wait. In that case the
    // offer is dropped and not scheduled anew.
    if (!isQuestConditionMet())
        return;
    // On top of a talk or a screen, the offer would fight it for the buttons.
    HudLayer* hud = game().getHudLayer();
    if (m_eventRunning || m_stageOver || hud->m_isBusy || !hud->m_popupStack.empty())
        scheduleOnce(&HelloWorld::offerTravel, kOfferRetry);
    else
        hud->showQuestDoneAlert();
}

// Works on a copy, so it can be used to test whether the rewards fit without touching the hero's
// bag.
std::optional<Inventory> HelloWorld::bagAfterQuest(const QuestRow& quest) const {
    Inventory bag = *game().getHudLayer()->m_inventory;
    // Wanted items leave first, so the slots they free can take the rewards.
    for (const Amount& wanted : quest.requirements())
        bag.removeItem(wanted.name, wanted.count);

    for (const auto& [name, count] : quest.rewards()) {
        if (name.empty() || name == QuestRow::kExp || name == QuestRow::kCoin)
            continue;
        const InventorySlotType slotType = HudLayer::getInventoryTypeForItemType(getItemType(name));
        // Earlier rewards are already in the copy, so two that need the same last slot do not both
        // pass.
        if (!bag.isSlotAvailableForThisItem(name, slotType, count))
            return std::nullopt;
        bag.addItem(name, slotType, count);
    }
    return bag;
}

// Pays experience and coins; the items are left to onQuestComplete. It has to run before that one,
// which clears the current quest that is read here.
void HelloWorld::claimQuestReward() {
    const QuestRow quest(m_npcEvent, currentQuest());
    // A repeating quest is not marked as done, so it can be taken again.
    if (!quest.repeats()) {
        markQuestDone(quest.event());
        if (const Lesson* lesson = teach(m_player, quest.event()))
            game().getHudLayer()->showInstanceMessage(textOf(lesson->description), kLessonSeconds);
    }
    for (const auto& [name, count] : quest.rewards()) {
        if (name == QuestRow::kExp)
            addHeroExp(0, count);
        else if (name == QuestRow::kCoin)
            game().addCoin(count);
    }
}

void HelloWorld::onQuestComplete() {
    Inventory& bag = *game().getHudLayer()->m_inventory;
    // Worked out while the current quest is still stored. If the rewards do not fit, the bag keeps
    // its contents.
    bag = bagAfterQuest({m_npcEvent, currentQuest()}).value_or(bag);
    bag.saveData();
    store().setInt(key::kCurrentQuest, kNoQuest);
    // Flushed after the bag and the cleared quest have both been saved, so that they go out
    // together.
    store().flush();
    updateQuestBalloons();
}

} // namespace zorp
