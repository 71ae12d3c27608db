/*
 * Runs the smith's counter, with goods for sale beside the hero's bag. Goods and bag slots share
 * one cursor and are told apart by tag: above kNextPageTag is a good, and the rest goes to
 * selectInventorySlot. A second press on a good opens the buy popup, which carries the item in its
 * node name through confirmPurchase to onBuyItemClick.
 */
#include "game/town/Shopfront.h"
#include "game/town/SlotGrid.h"

namespace zorp {

using namespace shopfront;

namespace {

constexpr int kGoodsCount = 9;
constexpr Color kAbsentStatColor = Color::grey(127);

void showBonuses(Node* popup, const std::string& item) {
    for (const Stat& stat : kStats) {
        const std::string cell = world().getItemStat(item, stat.column);
        // An empty cell means that the item lacks this statistic, which is shown differently from
        // a bonus of 0.
        if (cell.empty())
            setText(popup, stat.label(), "N/A")->setTextColor(kAbsentStatColor);
        else
            setText(popup, stat.label(), fmt::format("{} +{}", stat.caption, toInt(cell)));
    }
}

void showAnswer(Node* popup, std::string_view label, char button, std::string_view key) {
    setText(popup, label, fmt::format("{}.{}", button, textOf(key)))->setFont(languages().getLocalizedFont());
}

} // namespace

void HudLayer::showShopLayer(const std::string& shopKeeper) {
    Node* shop = openScreen("SmithShop.csb", kCounter);
    m_shopLayer = shop;
    GameManager::makeItSiluk(shop->need("sptSelect"));

    const std::string title = fmt::format("{}({})", textOf("shop"), nameOf(shopKeeper));
    log::info("str: {}", title);
    setText(shop, "lblTitle", title)->setFont(languages().getLocalizedFont());
    changeCoinToAnimation(shop->need("sptCoin"));
    changeCoinToAnimation(shop->need("sptPriceCoin"))->setScale(kPriceCoinScale);
    setTextOf(shop, "lblTip", "press a to see the detail");
    setUpSlotGrid(shop, &HudLayer::selectInventorySlot);

    // Fetched before the loop, which renames the goods after their items; "btnSlot0_0" would no
    // longer be found by that name.
    Node* firstGood = shop->need("btnSlot0_0");
    for (int i = 0; i < kGoodsCount; ++i) {
        auto* good = shop->need<Button>(fmt::format("btnSlot{}_0", i));
        const std::string& item = cellOf(world().m_shop, shopKeeper, numbered("item ", i));
        onTap(good, this, &HudLayer::selectShopItem);
        // The name is how selectShopItem learns what is being sold. An empty one marks an unused
        // place, which cannot be selected.
        good->setName(item);
        good->setVisible(!item.empty());
        if (!item.empty())
            addSpriteToButton(item, good);
    }

    updateInventory();
    toast("a to select b to cancel");
    selectShopItem(firstGood);
}

void HudLayer::selectShopItem(Node* entry) {
    if (!canPress(entry) || entry->name().empty())
        return;
    // Tags 0 to 10 are the bag's slots and page buttons, so the goods need tags from 11 up in the
    // layout.
    if (entry->tag() <= slot_grid::kNextPageTag)
        return selectInventorySlot(entry);

    Node* shop = entry->parent();
    const std::string& item = entry->name();
    m_shopItem = m_inventorySlot = entry;
    if (moveCursorTo(entry))
        setCursorScale(shop, kSlotCursorScale);
    else
        showBuyLayer(entry, item);
    updateInventory();
}

void HudLayer::showSelectedLines() {
    const Node* entry = m_inventorySlot;
    if (!m_shopLayer || !entry)
        return;
    std::string description;
    // Stays empty for a page button or an empty slot, which clears the price and hides its coin.
    std::optional<int> price;
    if (entry->tag() > slot_grid::kNextPageTag) {
        description = fmt::format("[{}]\n{}", nameOf(entry->name()), descriptionOf(entry->name()));
        // A good shows the price of one piece, while a slot of the bag shows what its whole stack
        // would bring.
        price = priceOf(entry->name());
    } else if (const int slot = slot_grid::bagIndexOf(entry);
               slot_grid::isSlot(entry) && !m_inventory->getItemName(slot).empty()) {
        description = slot_grid::describeSlot(*m_inventory, slot);
        price = saleValue(*m_inventory, slot);
    }
    setText(m_shopLayer, "lblDescription", description);
    setText(m_shopLayer, "lblPrice", price ? std::to_string(*price) : "");
    m_shopLayer->need("sptPriceCoin")->setVisible(price.has_value());
}

void HudLayer::showBuyLayer(Node* /*good*/, const std::string& itemName) {
    Node* popup = openScreen("ItemBuyPopup.csb", {.popsIn = true});
    popup->setName(itemName);
    m_buyLayer = popup;

    setTextOf(popup, "lblTitle", itemName);
    addSpriteToButton(itemName, popup->need("btnIcon"));
    setTextOf(popup, "lblDescription", itemName + " desc");
    setText(popup, "lblCoin", priceOf(itemName));
    changeCoinToAnimation(popup->need("sptCoin"));
    showBonuses(popup, itemName);
    setTextOf(popup, "lblQuestion", "want to buy");
    showAnswer(popup, "lblYes", 'A', "yes");
    showAnswer(popup, "lblNo", 'B', "no");
}

void HudLayer::confirmPurchase() {
    const std::string& item = m_buyLayer->name();
    // Room is checked before coins, and a failed first check skips the second. Nothing is taken or
    // paid here: both happen once the blink has ended.
    if (!checkRoomFor(item) || !checkCoins(priceOf(item)))
        return;
    confirmChoice(m_buyLayer->need("lblYes"), [this] { onBuyItemClick(); });
}

void HudLayer::onBuyItemClick() {
    m_isBusy = false;
    // The popup may have closed during the wait, and then there is no item name to buy by.
    if (!m_buyLayer)
        return;
    const std::string item = m_buyLayer->name();
    putInBag(item);
    // The price is looked up again here rather than carried over from the popup. The bag is
    // redrawn last, so that it shows the new item and the new sum.
    game().addCoin(-priceOf(item));
    closeScreen(m_buyLayer);
    updateInventory();
}

} // namespace zorp
