// The main menu's page about the running quest.

#include "game/core/GameManager.h"
#include "game/core/LanguageManager.h"
#include "game/hud/HudLayer.h"
#include "game/hud/Screen.h"
#include "game/stage/HelloWorld.h"
#include "game/town/Figures.h"
#include "game/town/QuestRow.h"

namespace zorp {
namespace {

// The size that pictures and monster figures are shrunk to, to stay within a slot.
constexpr float kSlotInside = 18;

void showPicture(std::string_view frame, Node* slot) {
    shrinkToFit(HudLayer::addSpriteToButton(frame, slot, true), kSlotInside);
}

void showMonster(std::string_view name, Node* slot) {
    Node* figure = slot->addChild(EnemyBase::createFigure(UnitType::Npc, name, "slime0.png"));
    figure->setPosition(slot->contentSize().centre());
    shrinkToFit(figure, kSlotInside);
}

// The slot is filled according to the name: exp and coin have pictures of their own, and any other
// name is looked up as an item. With true, addSpriteToButton is given a picture's file name,
// without it an item's name.
void showReward(Node* screen, int number, const Amount& reward) {
    Node* slot = screen->need(numbered("btnRewardIcon", number));
    if (reward.name == QuestRow::kExp)
        showPicture("icon_exp.png", slot);
    else if (reward.name == QuestRow::kCoin)
        HudLayer::changeCoinToAnimation(HudLayer::addSpriteToButton("coin.png", slot, true))->setScale(1.2f);
    else if (!reward.name.empty())
        HudLayer::addSpriteToButton(reward.name, slot);
    // An unused reward clears its caption, so no text from the layout remains.
    setText(screen, numbered("lblReward", number), reward.name.empty() ? "" : std::to_string(reward.count));
}

void showRequirement(Node* screen, int number, const Amount& wanted) {
    const HelloWorld* world = game().getWorld();
    Node* slot = screen->need(numbered("btnItem", number));
    const std::string caption = numbered("lblItem", number);

    const auto progress = world->questProgress(wanted.name);
    // requirements() has three entries whatever the quest asks for, so the unused ones end here,
    // as does a name whose progress the world cannot tell. Their slots are blacked out.
    if (!progress || wanted.count < 1) {
        slot->setColor(kBlack);
        setText(screen, caption, "N/A");
        return;
    }
    // What is counted in the bag is shown by its item picture, and everything else is taken for a
    // monster.
    if (world->isCountedInBag(wanted.name))
        showPicture(world->getItemStat(wanted.name, "sprite"), slot);
    else
        showMonster(wanted.name, slot);
    // For example the item's name with "3/10" on the line below, for three of ten wanted.
    setText(screen, caption, fmt::format("{}\n{}/{}", textOf(wanted.name), *progress, wanted.count))
        ->setFont(languages().getLocalizedFont());
}

} // namespace

void HudLayer::showQuest() {
    // The menu entry is selected before the quest is looked up, so it is marked even when there is
    // no quest to show.
    if (m_currentPopup)
        selectMenu(m_currentPopup->child("btnMenu0"));
    const auto quest = QuestRow::running(game().getWorld()->m_npcEvent);
    // Leaves before a screen is opened, so m_questPopup is not touched.
    if (!quest)
        return refuse("no quest");

    Node* screen = m_questPopup = openScreen("Quest.csb", {.closeBadge = true});
    unrollTitle(screen, "quest");
    showPicture(quest->portrait(), screen->need("btnClient"));
    setTextOf(screen, "lblClientName", quest->client());
    // The number is part of the node names, so the screen needs a reward slot for each entry of
    // the fixed-size array, used or not. The same holds for the requirements below.
    for (int number = 0; const Amount& reward : quest->rewards())
        showReward(screen, number++, reward);
    for (int number = 0; const Amount& wanted : quest->requirements())
        showRequirement(screen, number++, wanted);
}

} // namespace zorp
