/*
 * Sells potions: one offer is free for watching a video, at most once an hour, and the others cost
 * coins. showPotionShop builds the screen, then updatePotionLayer runs every second to refresh the
 * countdown and the purse. The saved time under kFreePotionTime is what links a press on the free
 * offer to its countdown. Paid potions are handed over at once by handOverPotion, while the free
 * branch only starts the video and the wait.
 */
#include "game/town/Shopfront.h"

namespace zorp {

using namespace shopfront;

namespace {

// The position is the offer's number in node names and the tag of its button, so the order has to
// match the screen layout.
constexpr std::array kOffers{kPotion, kPotion, kBigPotion};
constexpr int kFreeOffer = 0;
constexpr Color kCoolingDownColor = Color::grey(200);

void showVideoIcon(Node* shop) {
    auto* icon = shop->add<Sprite>("videoIcon.png");
    icon->setName("videoIcon");
    // The icon takes the place of lbl0, which holds the countdown. updatePotionLayer shows one or
    // the other.
    icon->setPosition(shop->need("lbl0")->position());
    icon->setScale(2.5f);
}

void showPrice(Node* shop, int offer) {
    Text* price = setText(shop, numbered("lbl", offer), priceOf(kOffers[offer]));
    // Moves the label down from where the layout put it, so this must run once per opened screen.
    // The coin then stands 34 above the new place, 13 above the old one.
    price->setY(price->y() - 21);
    addCoinIcon(shop, price->position() + Vec2{0, 34}, 4);
}

void describePotion(Node* line, std::string_view potion) {
    auto* picture = line->add<Sprite>(world().getItemStat(potion, "sprite"));
    picture->setPosition({6, 8});
    picture->setScale(0.7f);

    constexpr float kTextScale = 0.16f;
    Text* text = line->addChild(languages().getLocalizedText());
    text->setText(descriptionOf(potion));
    text->setAnchor({0, 0.5f});
    text->setPosition({12, 7});
    text->setScale(kTextScale);
    // The area is measured before scaling: 53 / 0.16 = 331.25 wide and 14 / 0.16 = 87.5 high
    // shrink back to 53 by 14 on the line.
    text->setArea({53 / kTextScale, 14 / kTextScale});
    text->setAlignment(Align::Left, VerticalAlign::Middle);
    GameManager::makeLabelShrink(text);
}

} // namespace

void HudLayer::showPotionShop() {
    Node* shop = openStore("CashShopDetailThreeSlot.csb", PopupTag::PotionShop, "potion", "btn0");
    m_potionShopPopup = shop;
    showPurse(shop);
    GameManager::makeLabelShrink(setTextOf(shop, "lblDescription", "potion shop desc"));

    for (int offer = 0; offer < std::ssize(kOffers); ++offer) {
        onTap(shop->need<Button>(numbered("btn", offer)), this, &HudLayer::onPotionBuyClick);
        if (offer == kFreeOffer)
            showVideoIcon(shop);
        else
            showPrice(shop, offer);
        describePotion(shop->need(numbered("btnDescription", offer)), kOffers[offer]);
    }

    schedule(&HudLayer::updatePotionLayer, 1);
    // Called at once so the free offer does not stand in its raw layout state for the first
    // second. It needs the "videoIcon" node, so it has to come after the loop.
    updatePotionLayer(0);
}

void HudLayer::onPotionBuyClick(Node* button) {
    if (!canPress(button))
        return;
    // A cooling button still gets here when pressed and answers with a sound.
    if (!static_cast<Button*>(button)->isEnabled())
        return playSound(SoundId::Negative);
    const std::string_view potion = kOffers.at(button->tag());
    // Checked before any video or payment, so nothing is spent on a potion the bag cannot hold.
    if (!checkRoomFor(potion))
        return;

    if (button->tag() == kFreeOffer) {
        game().showVideo(VideoPurpose::FreePotion);
        showIndicator();
        // The hour counts from the press, not from the end of the video. It is saved before the
        // update below, which reads it back and disables the button.
        store().setString(key::kFreePotionTime, timeText(serverNow()));
        updatePotionLayer(0);
    } else if (checkCoins(priceOf(potion))) {
        game().addCoin(-priceOf(potion));
        handOverPotion(potion);
    }
}

void HudLayer::handOverPotion(std::string_view potion) {
    putInBag(potion);
    toast("got potion");
    updatePotionLayer(0);
}

void HudLayer::updatePotionLayer(float) {
    Node* shop = m_potionShopPopup;
    if (!shop)
        return;

    // If none was ever taken, the time reads as 0 and the wait comes out far below zero, so the
    // offer is ready. Taken 600 seconds ago, it leaves 3000. A wait of exactly 0 is not ready yet.
    const double wait = freePotionWait(toDouble(store().getString(key::kFreePotionTime, "0")), serverNow());
    const bool ready = wait < 0;
    shop->need("videoIcon")->setVisible(ready);
    auto* countdown = shop->need<Text>("lbl0");
    countdown->setVisible(!ready);
    if (!ready)
        GameManager::setTimeLeft(countdown, truncated(wait));
    auto* button = shop->need<Button>("btn0");
    button->setEnabled(ready);
    button->setColor(ready ? kWhite : kCoolingDownColor);

    showCoins(shop);
    showGems(shop);
}

} // namespace zorp
