/*
 * Opens the cash shop's menu, from which the coin, potion and pet shops are reached. openStore
 * builds a titled screen and puts the selection on a given entry; showCashShop then hides the
 * numbered entries and brings back those that have a row in kServices. A tap on one of these runs
 * the HudLayer method held in its row.
 */
#include "game/town/Shopfront.h"

namespace zorp {

using namespace shopfront;

namespace {

constexpr int kEntryCount = 12;

struct Service {
    CashShopEntry entry;
    std::string_view caption;
    std::string_view icon;
    void (HudLayer::*open)();
};
constexpr Service kServices[] = {
    {CashShopEntry::Coin, "coin", "coin0.png", &HudLayer::showCoinShop},
    {CashShopEntry::Potion, "potion", "potionHp.png", &HudLayer::showPotionShop},
    {CashShopEntry::Pet, "pet", "pet.png", &HudLayer::showPetShop},
};

void setEntryVisible(Node* hub, int entry, bool visible) {
    hub->need(numbered("btnMenu", entry))->setVisible(visible);
    hub->need(numbered("lblMenu", entry))->setVisible(visible);
}

} // namespace

Node* HudLayer::openStore(const std::string& layoutFile, PopupTag tag, std::string_view titleKey,
                          std::string_view firstEntry) {
    Node* screen = openScreen(layoutFile, {.closeBadge = true});
    screen->setTag(toInt(tag));
    setTextOf(screen, "lblTitle", titleKey);
    startSelecting(screen->need(firstEntry));
    return screen;
}

void HudLayer::showCashShop() {
    Node* hub = openStore("CashShop.csb", PopupTag::CashShop, "vih store",
                          numbered("btnMenu", toInt(CashShopEntry::Coin)));
    m_cashShopPopup = hub;
    // Entries 0 to 11 are hidden first, so a number without a row in kServices stays out of sight
    // whatever the layout shows. The loop below must come after this one, or it would be undone.
    for (int entry = 0; entry < kEntryCount; ++entry)
        setEntryVisible(hub, entry, false);

    for (const Service& service : kServices) {
        const int entry = toInt(service.entry);
        setEntryVisible(hub, entry, true);
        setTextOf(hub, numbered("lblMenu", entry), service.caption);

        auto* button = hub->need<Button>(numbered("btnMenu", entry));
        button->onClick([this, open = service.open] { (this->*open)(); });
        Sprite* icon = addSpriteToButton(service.icon, button, true);
        if (service.entry == CashShopEntry::Coin)
            changeCoinToAnimation(icon)->setScale(1);
        else
            icon->setScale(0.8f);
    }
}

} // namespace zorp
