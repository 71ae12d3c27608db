/*
 * Sells coins for gems. Opening the shop fills a button for each entry of kCoinOffers and tags it
 * with the entry's index, which is how a pressed button later leads back to its price. The
 * purchase checks the gems first, asks for confirmation, and changes the two balances inside the
 * confirmed callback.
 */
#include "game/town/Shopfront.h"

namespace zorp {

using namespace shopfront;

namespace {

void showGemPrice(Node* shop, int offer) {
    Text* price = setText(shop, numbered("lbl", offer), kCoinOffers[offer].gems);
    price->setY(price->y() - 20);
    addGemIcon(shop, price->position() + Vec2{0, 35}, 2.5f);
}

void showCoinAmount(Node* shop, int offer) {
    Node* line = shop->need(numbered("btnDescription", offer));
    Node* coin = addCoinIcon(line, {28, 8}, 1);
    Text* amount = line->addChild(languages().getLocalizedText());
    amount->setName("lblCoin");
    amount->setText(std::to_string(kCoinOffers[offer].coins));
    amount->setPosition({34, 8});
    amount->setScale(0.2f);
    // The first offer's line is the shorter by the bonus that the others show.
    GameManager::alignToCenter(coin, amount, 4, offer == 0 ? 32.8f : 40.8f, 0);
}

} // namespace

void HudLayer::showCoinShop() {
    Node* shop = openStore("CashShopDetail.csb", PopupTag::CoinShop, "coin", "btn0");
    showPurse(shop);
    for (int offer = 0; offer < std::ssize(kCoinOffers); ++offer) {
        auto* button = shop->need<Button>(numbered("btn", offer));
        button->setTag(offer);
        onTap(button, this, &HudLayer::onCoinShopItemClick);
        showGemPrice(shop, offer);
        showCoinAmount(shop, offer);
    }
}

void HudLayer::onCoinShopItemClick(Node* offer) {
    if (canPress(offer))
        selectCurrentItem(offer);
}

void HudLayer::buyCoins(Node* offer) {
    // The tag must be an index of kCoinOffers; at() throws for anything else.
    const auto [gems, coins] = kCoinOffers.at(offer->tag());
    if (game().getGem() < gems)
        return toast("not enough gem");
    Node* shop = offer->parent();
    // The amounts are captured by value, so the sum taken on confirmation is the one checked
    // above.
    confirmChoice(shop->need(numbered("btnDescription", offer->tag())), [this, shop, gems, coins] {
        game().addGem(-gems);
        game().addCoin(coins);
        showCoins(shop);
        showGems(shop);
        toast("thank you for purchase");
    });
}

} // namespace zorp
