/*
 * Trades a batch of one material, plus a fee in coins, for one piece of the next material.
 * Selecting a slot sets the tier, the ingredient and the result that the other methods work from;
 * selecting it again offers the trade. The choice is then tried on a copy of the bag before
 * anything is taken, and the screen is refreshed from the new amounts.
 */
#include "game/town/Shopfront.h"

namespace zorp {

using namespace shopfront;

namespace {

// Each tier turns a material into the one after it, so the last material has no tier of its own.
constexpr int kTierCount = kMaterials.size() - 1;

enum class ExchangeOption { Cancel, One, All };

std::string exchangeOffer(std::string_view key, int fee) {
    return fmt::format("{}({} {}{})", textOf(key), textOf("fee"), fee, textOf("coin"));
}

bool paysFor(int tier, int batches) {
    return game().getCoin() >= exchangeFee(tier, batches);
}

/// The key of what stands in the way of a trade of one batch; empty when nothing does.
std::string_view exchangeObstacle(int tier, int batches) {
    // Missing material is reported ahead of missing coins.
    if (batches == 0)
        return "not enough ingredient";
    return paysFor(tier, 1) ? "" : "not enough coin";
}

/// Fills the "Ingredient" or the "Result" side of the scales.
void showSide(Node* screen, std::string_view side, const std::string& material, int count) {
    setTextOf(screen, fmt::format("lbl{}", side), material);
    setText(screen, fmt::format("lbl{}Count", side), fmt::format("x{}", count));
    Node* frame = screen->need(fmt::format("img{}", side));
    // This runs at every refresh, so the old icon has to go first; the name given below is how the
    // next call finds it.
    frame->removeChild("icon");
    HudLayer::addSpriteToButton(world().getItemStat(material, "sprite"), frame, true)->setName("icon");
}

} // namespace

void HudLayer::showSAMShop() {
    Node* screen = openScreen("SamShop.csb", kCounter);
    m_samShopPopup = screen;
    GameManager::makeItSiluk(screen->need("sptSelect"));
    setTextOf(screen, "lblFeeTitle", "fee");
    changeCoinToAnimation(screen->need("sptCoin"));
    changeCoinToAnimation(screen->need("sptCoinFee"))->setScale(kPriceCoinScale);
    screen->need<Text>("lblDescription")->setFont(languages().getLocalizedFont());

    for (int tier = 0; tier < kTierCount; ++tier) {
        auto* slot = screen->need<Button>(numbered("btnSlot", tier));
        onTap(slot, this, &HudLayer::selectSamShopItem);
        // From here on the slot is found by the name of its result, no longer as "btnSlot" with a
        // number.
        slot->setName(kMaterials[tier + 1]);
        slot->setTag(tier);
        addSpriteToButton(slot->name(), slot);
    }
    selectSamShopItem(screen->need(kMaterials[1]));
}

// The trade's fields are set before the offer, since offerExchange and updateSamShop read them.
void HudLayer::selectSamShopItem(Node* slot) {
    if (!canPress(slot) || slot->name().empty())
        return;
    m_samShopItem = slot;
    m_samTier = slot->tag();
    m_samIngredient = kMaterials.at(m_samTier);
    m_samResult = slot->name();

    if (moveCursorTo(slot))
        setCursorScale(m_samShopPopup, kSlotCursorScale);
    else
        offerExchange();
    updateSamShop();
}

int HudLayer::possibleBatches() const {
    // Rounds down: if the ratio were 10, 37 pieces would make 3 batches and 7 would be left over.
    return m_inventory->getTotalItemCount(m_samIngredient) / m_samRatio;
}

void HudLayer::offerExchange() {
    const int batches = possibleBatches();
    if (!exchangeObstacle(m_samTier, batches).empty()) {
        m_samShopPopup->need("lblResultDescription")->runAction(blink(0.4f, 2));
        return playSound(SoundId::Negative);
    }
    // Trading all is offered only for two batches or more, and when the coins cover every one of
    // them. With 4 batches and coins for 3, the player is offered a single batch.
    const bool all = batches > 1 && paysFor(m_samTier, batches);
    offerActions(exchangeOffer("exchange one", exchangeFee(m_samTier, 1)),
                 all ? exchangeOffer("exchange all", exchangeFee(m_samTier, batches)) : "");
}

void HudLayer::chooseExchange(int option) {
    const auto choice = static_cast<ExchangeOption>(option);
    if (choice == ExchangeOption::Cancel)
        return closePopup();

    const int batches = choice == ExchangeOption::One ? 1 : possibleBatches();
    const int fee = exchangeFee(m_samTier, batches);
    // The material may give up a whole slot, which then holds the result.
    Inventory after = *m_inventory;
    after.removeItem(m_samIngredient, batches * m_samRatio);
    // Nothing has been taken yet, so a refusal here leaves the bag and the coins as they were.
    if (!checkRoomFor(m_samResult, batches, after) || !checkCoins(fee))
        return;
    game().addCoin(-fee);
    takeFromBag(m_samIngredient, batches * m_samRatio);
    putInBag(m_samResult, batches);
    updateSamShop();
    confirmOption(option);
}

void HudLayer::updateSamShop() {
    Node* screen = m_samShopPopup;
    if (!screen)
        return;
    const int batches = possibleBatches();
    showCoins(screen);
    setText(screen, "lblDescription",
            fmt::format("[{}]\n{}", nameOf(m_samResult), descriptionOf(m_samResult)));
    // Shows what the whole trade would use, not what the bag holds: 37 pieces at a ratio of 10
    // appear as x30.
    showSide(screen, "Ingredient", m_samIngredient, batches * m_samRatio);
    showSide(screen, "Result", m_samResult, batches);
    setText(screen, "lblFee", exchangeFee(m_samTier, batches));

    const std::string_view obstacle = exchangeObstacle(m_samTier, batches);
    setTextOf(screen, "lblResultDescription", obstacle.empty() ? "press a to make exchange" : obstacle);
}

} // namespace zorp
