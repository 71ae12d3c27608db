// The balloons over characters and on the world map.

#include "game/core/Progress.h"
#include "game/stage/HelloWorld.h"
#include "game/town/QuestRow.h"

namespace zorp {
namespace {

// The shared name is how updateNPCQuestState finds the old balloon to remove it.
constexpr std::string_view kBalloon = "questState";
constexpr std::string_view kOffer = "question.png";
/// Over the character's own children.
constexpr int kOverHeadOrder = 10;
/// Over everything on the world map, the hero's figure included.
constexpr int kOnMapOrder = 10000;

std::string_view progressBalloon(bool met) {
    return met ? "exclaim.png" : "waitingTalkBox.png";
}

Sprite* makeBalloon(std::string_view picture) {
    auto* balloon = make<Sprite>(picture);
    balloon->setName(kBalloon);
    // Bobs 2 up and 2 down, so it keeps its place however long it runs.
    balloon->runAction(forever(moveBy(0.2f, {0, 2}), moveBy(0.2f, {0, -2})));
    return balloon;
}

} // namespace

void HelloWorld::addTalkBalloon(EnemyBase* character, std::string_view picture) {
    Sprite* balloon = character->addChild(makeBalloon(picture), kOverHeadOrder);
    // Centred over the character, with the balloon's lower edge at the top of the head.
    balloon->setPosition({character->boundingBox().width / 2, character->height() + balloon->height() / 2});
}

void HelloWorld::addTalkBalloon(TileMap* map, std::string_view picture, Vec2 position) {
    map->addChild(makeBalloon(picture), kOnMapOrder)->setPosition(position);
}

void HelloWorld::updateNPCQuestState(EnemyBase* character) {
    // Removed first, so repeated calls never stack balloons and a character with nothing to say
    // ends up without one. While a quest runs only its client gets a balloon, and offers are
    // looked up only when none does.
    character->removeChild(kBalloon);
    if (const auto quest = QuestRow::running(m_npcEvent)) {
        if (quest->client() == character->name())
            addTalkBalloon(character, progressBalloon(isQuestConditionMet()));
    } else if (const auto row = QuestRow::firstOpen(m_npcEvent, character->name(), getHeroLevel())) {
        // firstOpen stops at the first open row. If that row has a negative event, no balloon is
        // shown, even if a later row holds an offer.
        if (row->event() >= 0)
            addTalkBalloon(character, kOffer);
    }
}

void HelloWorld::updateQuestBalloons() {
    for (EnemyBase* character : m_npcs)
        if (!m_eventRunning || character != m_currentNpc)
            updateNPCQuestState(character);
}

// Marks quests whose room lies on the same map as the current one. It only adds balloons, so a
// second call on the same map would double them.
void HelloWorld::checkAndShowQuestOnMap(TileMap* map) {
    const auto mark = [&](const QuestRow& row, std::string_view picture) {
        const auto room = RoomId::parse(row.room());
        // A room text that cannot be parsed gets no mark.
        if (room && room->map == RoomId::of(m_currentRoom).map)
            addTalkBalloon(map, picture, spotOnWorldMap(*room));
    };

    // A running quest is the only one marked, and the return skips the offers.
    if (const auto quest = QuestRow::running(m_npcEvent))
        return mark(*quest, progressBalloon(isQuestConditionMet()));
    for (const QuestRow& row : QuestRow::allOf(m_npcEvent))
        if (row.hasLevelLimit() && row.isOpenAt(getHeroLevel()) && row.event() != story::kSpring)
            mark(row, kOffer);
}

} // namespace zorp
