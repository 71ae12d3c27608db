// Up to three things to collect, under the status panel.

#include "game/core/GameManager.h"
#include "game/hud/HudLayer.h"
#include "game/hud/Screen.h"
#include "game/stage/HelloWorld.h"

namespace zorp {
namespace {

/// The icon's tag is the goal, and its first child is the item.
struct TrackerSlot {
    Node* icon;
    Text* label;

    // Built afresh for each use. It owns nothing and only points at nodes of the panel, where the
    // goal and the item's name are kept between calls.
    TrackerSlot(Node* panel, int index)
        : icon(panel->need(numbered("questIcon", index))),
          label(panel->need<Text>(numbered("lblQuest", index))) {}

    Sprite* item() const {
        // Null both when the icon has no child and when its first child is no sprite, so callers
        // must check.
        return icon->children().empty() ? nullptr : dynamic_cast<Sprite*>(icon->children().front().get());
    }
    void showProgress(int done) const { label->setText(fmt::format("{}/{}", done, icon->tag())); }
};

} // namespace

// Fills one slot. An index outside the tracker is ignored, and a total of 0 or less hides the icon
// and its label.
void HudLayer::initQuest(int index, const std::string& itemName, int done, int total) {
    if (index < 0 || index >= std::ssize(m_questTrackerItems))
        return;
    const TrackerSlot slot(m_hudRoot, index);
    // The goal must be stored before showProgress, which reads it back from the tag: 2 done of 5
    // shows as "2/5".
    slot.icon->setTag(total);
    slot.icon->setVisible(total > 0);
    slot.icon->setX(slot.label->x());
    slot.label->setTag(0);
    slot.label->setVisible(total > 0);
    slot.showProgress(done);

    if (Sprite* item = slot.item(); item && total > 0) {
        const HelloWorld* world = game().getWorld();
        item->setPicture(world->getItemSpriteName(world->getItemType(itemName), itemName));
        item->setName(itemName);
        m_questTrackerItems[index] = itemName;
    }
}

void HudLayer::checkQuestForCollectingItem(std::string_view itemName) {
    for (int index = 0; index < std::ssize(m_questTrackerItems); ++index) {
        const TrackerSlot slot(m_hudRoot, index);
        // The comparison uses the name that initQuest gave the item sprite, and a slot without an
        // item is passed over.
        if (slot.item() && slot.item()->name() == itemName)
            slot.showProgress(slot.label->tag() + 1);
    }
}

} // namespace zorp
