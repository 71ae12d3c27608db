/*
 * Lets the hero pay coins and ingredients at the clinic to rise one tier. The price and the
 * required level come from the present tier's row, the promised stats from the next one.
 * `selectDoctorShopItem` fills the screen through `updateDoctorShop`; `tryEvolution` checks the
 * conditions and starts a timed progress count, and `evolve` takes the payment when that count is
 * full. Closing the screen before then ends the count at no cost.
 */
#include "game/town/Shopfront.h"

namespace zorp {

using namespace shopfront;

namespace {

constexpr int kIngredientCount = 4;
constexpr int kEvolutionTicks = 100;
constexpr float kEvolutionTickTime = 0.07f;
constexpr int kEvolutionExp = 10;

struct Ingredient {
    std::string item;
    int count = 0;

    // An entry with a count of 0 is met even by a bag without the item, so an unused place in the
    // list need not block the evolution.
    bool isIn(const Inventory& bag) const { return bag.getTotalItemCount(item) >= count; }
};

/// What it takes to leave the hero's present tier.
struct EvolutionCost {
    int level = 0;
    int coins = 0;
    std::array<Ingredient, kIngredientCount> ingredients;
};

std::string tierCell(std::string_view column) {
    return world().getEvolutionStat(HelloWorld::getHeroTier(), column);
}

int nextTier() {
    // Clamped, so that adding 1 cannot run over at the top of the range.
    return clampedSum(HelloWorld::getHeroTier(), 1);
}

EvolutionCost evolutionCost() {
    EvolutionCost cost{toInt(tierCell("max level")), toInt(tierCell("coin")), {}};
    for (int i = 0; i < kIngredientCount; ++i) {
        const std::string column = numbered("ingredient ", i);
        cost.ingredients[i] = {tierCell(column), toInt(tierCell(column + " count"))};
    }
    return cost;
}

/// The key of what stands in the way; empty when nothing does.
std::string_view evolutionObstacle(const Inventory& bag) {
    // The checks run in a fixed order and only the first failure is named: a player short of both
    // coins and ingredients reads about the coins.
    const EvolutionCost cost = evolutionCost();
    if (game().getCoin() < cost.coins)
        return "not enough coin";
    if (HelloWorld::getHeroLevel() < cost.level)
        return "need to reach max level";
    const bool stocked =
        std::ranges::all_of(cost.ingredients, [&](const auto& need) { return need.isIn(bag); });
    return stocked ? "" : "not enough ingredient";
}

void showIngredient(Node* slot, const Ingredient& ingredient, const Inventory& bag) {
    // Every update draws the slot anew, so the old sprite and count must go first or they would
    // pile up. An empty ingredient leaves a bare slot.
    slot->removeAllChildren();
    slot->setColor(ingredient.isIn(bag) ? kWhite : kGrey);
    if (ingredient.item.empty())
        return;
    HudLayer::addSpriteToButton(world().getItemStat(ingredient.item, "sprite"), slot, true);
    addCountLabel(slot, std::to_string(ingredient.count));
}

void showPrognosis(Node* clinic) {
    const HelloWorld& stage = world();
    setText(clinic, "lblLevel",
            fmt::format("LV {0}/{1}->{0}/{2}", HelloWorld::getHeroLevel(), tierCell("max level"),
                        stage.getEvolutionStat(nextTier(), "max level")));

    const HelloWorld::HeroStats after = stage.getHeroStatsAtTier(0, nextTier());
    setText(clinic, "lblStatHP",
            fmt::format("HP {0}/{1} -> {2}/{2}", stage.m_player->m_hp, stage.getHeroMaxHP(), after.hp));
    setText(clinic, "lblStatAP", fmt::format("AP {} -> {}", stage.getHeroAP(), after.ap));
    setText(clinic, "lblStatDP", fmt::format("DP {} -> {}", stage.getHeroDP(), after.dp));
    setText(clinic, "lblStatSP", fmt::format("SP {} -> {}", stage.getHeroSP(), after.sp));
}

void celebrate(Movable* hero) {
    hero->showEffect(HeroEffect::Glow, 0);
    hero->showEffect(HeroEffect::Sparkles, 0.2f);
    world().showLabelFromPool(&world(), hero->position() + Vec2{0, 10}, "EVOLUTION", 15, 0.2f);
}

} // namespace

void HudLayer::showDoctorShop() {
    Node* clinic = openScreen("DoctorShop.csb", kCounter);
    m_doctorShopPopup = clinic;
    setTextOf(clinic, "lblTitle", "evolution");
    setTextOf(clinic, "lblIngredient", "ingredient");
    changeCoinToAnimation(clinic->need("sptCoin"));
    changeCoinToAnimation(clinic->need("sptCoinFee"))->setScale(kPriceCoinScale);
    setText(clinic, "lblTip", fmt::format("A.{}   B.{}", textOf("evolution"), textOf("cancel")))
        ->runAction(forever(blink(1, 2)));
    selectDoctorShopItem(clinic->need("btnSlot0"));
}

void HudLayer::updateDoctorShop() {
    Node* clinic = m_doctorShopPopup;
    if (!clinic)
        return;
    showCoins(clinic);
    setText(clinic, "lblFee", tierCell("coin"));
    const EvolutionCost cost = evolutionCost();
    for (int i = 0; i < kIngredientCount; ++i)
        showIngredient(clinic->need(numbered("btnSlot", i)), cost.ingredients[i], *m_inventory);

    const std::string_view obstacle = evolutionObstacle(*m_inventory);
    setTextOf(clinic, "lblDescription", obstacle.empty() ? "ready to evolution" : obstacle);
    showPrognosis(clinic);
}

void HudLayer::selectDoctorShopItem(Node* slot) {
    if (!canPress(slot))
        return;
    m_doctorShopItem = slot;
    moveCursorTo(slot);
    // The slot's tag is its index in the ingredient list, so tags must lie between 0 and 3; `at`
    // throws for others.
    const auto [item, count] = evolutionCost().ingredients.at(slot->tag());
    setText(m_doctorShopPopup, "lblItemName",
            fmt::format("{}({}/{})", nameOf(item), m_inventory->getTotalItemCount(item), count));
    updateDoctorShop();
}

void HudLayer::tryEvolution() {
    // With something missing the description winks, which already names the obstacle, and nothing
    // is started.
    if (!evolutionObstacle(*m_inventory).empty())
        return m_doctorShopPopup->need("lblDescription")->runAction(wink());
    m_isEvolving = true;
    schedule(&HudLayer::evolving, kEvolutionTickTime);
}

void HudLayer::evolving(float) {
    // The count shows 1% to 99%, and the hundredth tick evolves: 100 ticks of 0.07 seconds make
    // about 7 seconds. If the screen is gone, the count stops rising and the lines below only tidy
    // up.
    if (m_doctorShopPopup && ++m_evolutionProgress < kEvolutionTicks) {
        setText(m_doctorShopPopup, "lblDescription", fmt::format("{}%", m_evolutionProgress));
        return;
    }
    if (m_doctorShopPopup)
        evolve();
    closeScreen(m_doctorShopPopup);
    unschedule(&HudLayer::evolving);
    // Back to 0, or the next evolution would start from a full count and be over on its first
    // tick.
    m_evolutionProgress = 0;
    m_isEvolving = false;
}

void HudLayer::evolve() {
    // Read before the tier is raised; afterwards the same call would return the next tier's price.
    const EvolutionCost cost = evolutionCost();
    store().setString(key::heroTier(0), std::to_string(nextTier()));
    game().addCoin(-cost.coins);
    for (const auto& [item, count] : cost.ingredients)
        takeFromBag(item, count);

    Movable* hero = world().m_player;
    // The maximum is asked for after the new tier is stored, so that it is the new tier's value.
    // Health is filled before `savePlayerHp` runs, so the full value is the one in place when it
    // saves.
    hero->m_hp = hero->m_maxHp = world().getHeroMaxHP();
    setEnergy(hero->m_hp, hero->m_maxHp);
    world().savePlayerHp();
    celebrate(hero);
    world().addHeroExp(0, kEvolutionExp);
    refreshExp();
}

} // namespace zorp
