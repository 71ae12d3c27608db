/*
 * Builds the framed icons of items and answers questions about an item from its name.
 * getIconSprite nests the item's picture in a frame, and addSpriteToButton centres that icon on a
 * button. The stat getters share equipmentStat, which looks the name up in the world's item table
 * on each call, so nothing is cached here.
 */
#include "game/town/Shopfront.h"

namespace zorp {

using namespace shopfront;

namespace {

constexpr float kIconPictureSize = 16;

/// A long weapon shows its lower middle.
Sprite* iconPicture(std::string_view itemName) {
    // An item without a picture still gets an empty sprite, so getIconSprite can name and place
    // the result without a check.
    const std::string frame = world().getItemStat(itemName, "sprite");
    if (frame.empty())
        return make<Sprite>();

    auto* picture = make<Sprite>(frame);
    const Size whole = picture->contentSize();
    const Size shown{std::min(whole.width, kIconPictureSize), std::min(whole.height, kIconPictureSize)};
    // The cut is centred across and takes the far end in height: a 20x40 picture is cropped to
    // 16x16 from x 2 and y 24. Smaller pictures stay whole.
    if (shown != whole)
        picture->crop({{(whole.width - shown.width) / 2, whole.height - shown.height}, shown});
    return picture;
}

// Anything that is not equipment counts as 0, whatever its row holds in that column.
int equipmentStat(std::string_view item, std::string_view column) {
    return isEquipment(world().getItemType(item)) ? toInt(world().getItemStat(item, column)) : 0;
}

} // namespace

Sprite* HudLayer::getIconSprite(std::string_view itemName) {
    auto* icon = make<Sprite>("icon_frame.png");
    icon->setName("icon");
    const Vec2 centre = icon->contentSize().centre();

    Sprite* picture = icon->addChild(iconPicture(itemName));
    picture->setName("sprite");
    picture->setPosition(centre);
    icon->add<Sprite>("iconBorder.png")->setPosition(centre);
    return icon;
}

Sprite* HudLayer::addSpriteToButton(std::string_view itemName, Node* button) {
    Sprite* icon = button->addChild(getIconSprite(itemName));
    // Replaces the name "icon" given by getIconSprite, so the icon is found as the button's
    // "sprite". The picture inside it bears the same name one level deeper.
    icon->setName("sprite");
    icon->setPosition(button->contentSize().centre());
    return icon;
}

InventorySlotType HudLayer::getInventoryTypeForItemType(ItemType type) {
    // Only plain items stack. Every other type, None included, is given a single slot.
    return type == ItemType::Item ? InventorySlotType::Stack : InventorySlotType::Single;
}

ItemType HudLayer::getItemTypeInSlot(int slot) const {
    return world().getItemType(m_inventory->getItemName(slot));
}

// This getter and the ones below differ only in the column they read.
int HudLayer::getHPFromItem(std::string_view itemName) {
    return equipmentStat(itemName, "hp");
}

int HudLayer::getAPFromItem(std::string_view itemName) {
    return equipmentStat(itemName, "ap");
}

int HudLayer::getDPFromItem(std::string_view itemName) {
    return equipmentStat(itemName, "dp");
}

int HudLayer::getGPFromItem(std::string_view itemName) {
    return equipmentStat(itemName, "gp");
}

int HudLayer::getSPFromItem(std::string_view itemName) {
    return equipmentStat(itemName, "sp");
}

} // namespace zorp
