/*
 * Handles what the hero touches as he walks: items lying about, pickups and doors. coinUpdate does
 * the three in turn and leaves doors for last, since a door leads out of the map. Nothing is
 * touched once the stage is over. Coins of every kind pass through earnCoins, which raises both
 * this world's count and the player's purse.
 */
#include "game/core/GameManager.h"
#include "game/core/LanguageManager.h"
#include "game/hud/HudLayer.h"
#include "game/stage/CombatRules.h"
#include "game/stage/HelloWorld.h"

namespace zorp {
namespace {

constexpr int kCoinsInPack = 10;
constexpr int kScorePerCoin = 10;
constexpr int kPiecesInSet = 5;
constexpr int kCoinsForSet = 2;
/// Between the coin and the amount that rises beside it.
constexpr float kCoinGap = 3;

bool touches(const Node* thing, const Node* hero, const Rect& heroBox) {
    return inSameBand(*thing, *hero) && thing->boundingBox().intersects(heroBox);
}

} // namespace

void HelloWorld::coinUpdate(float) {
    if (m_stageOver)
        return;
    nameTouchedItem();
    collectPickups();
    takeTouchedDoor();
}

void HelloWorld::nameTouchedItem() {
    const Rect heroBox = m_player->bodyBox();
    Movable* topmost = nullptr;
    for (Movable* item : m_fieldItems)
        if (item->boundingBox().intersects(heroBox))
            topmost = item;

    if (!topmost)
        game().getHudLayer()->hideInfo();
    else if (topmost != m_touchedItem)
        game().getHudLayer()->showInfo(textOf(topmost->name()));
    // Remembered so that the text is set only when the item changes, not on every call.
    m_touchedItem = topmost;
}

void HelloWorld::collectPickups() {
    m_collectedPickups.clear();
    const Rect reach = m_player->collectBoundingBox();
    for (Movable* pickup : m_pickups) {
        if (!touches(pickup, m_player, reach))
            continue;
        applyPickup(pickup);
        playSound(SoundId::Coin);
        runEffect(EffectType::Twinkle, pickup->position());
        // Collected pickups are noted here and removed in a second loop, because m_pickups must
        // not shrink while it is being walked. The list keeps them until the next call clears it.
        m_collectedPickups.emplace_back(pickup);
    }
    for (Movable* pickup : m_collectedPickups) {
        removeFrom(m_pickups, pickup);
        pickup->removeFromParent();
    }
}

void HelloWorld::applyPickup(const Movable* pickup) {
    HudLayer* hud = game().getHudLayer();
    const auto earnAndShow = [&](int coins) {
        earnCoins(coins);
        hud->updateCoin(game().getCoin());
    };
    switch (pickup->m_unitType.asPickup()) {
    case PickupType::Coin: {
        // A coin's tag carries its worth. The score is worked out in double, as ten times a large
        // worth could overflow an int.
        const int worth = pickup->tag();
        earnCoins(worth);
        game().m_runCoins = clampedSum(game().m_runCoins, worth);
        game().m_runScore = truncated(game().m_runScore + static_cast<double>(worth) * kScorePerCoin);
        showCoinGain(worth, pickup->position() + Vec2{0, 10});
        break;
    }
    case PickupType::CoinPack: earnAndShow(kCoinsInPack); break;
    case PickupType::Piece:
        // The count is not reset, so the 5th, 10th and 15th piece each complete a set and earn 2
        // coins.
        if (++m_pieceCount % kPiecesInSet == 0)
            earnAndShow(kCoinsForSet);
        break;
    case PickupType::Heart: setHeroHp(m_player->m_maxHp); break;
    case PickupType::Star: hud->starCollected(++m_runStars); break;
    case PickupType::Key: hud->keyCollected(++game().m_keyCount); break;
    case PickupType::WingBall: hud->showWingballCount(pickup->position() * scale() + position()); break;
    case PickupType::Food: game().addFoodCount(pickup->m_variant, 1); break;
    default: break;
    }
}

void HelloWorld::earnCoins(int coins) {
    m_runCoins = clampedSum(m_runCoins, coins);
    game().addCoin(coins);
}

void HelloWorld::showCoinGain(int coins, Vec2 point) {
    auto* icon = add<Sprite>("coin0.png");
    const float lead = icon->width() + kCoinGap;
    const Label* amount = riseFromPool(this, point, std::to_string(coins), 10, 0, lead);
    icon->setZOrder(amount->zOrder());
    // Leaves kCoinGap between coin and text. With an icon 10 wide, lead is 13. For a text 20 wide
    // the icon's centre lies 10 + 13 - 5 = 18 to the left, so it ends at -13 and the text begins
    // at -10.
    icon->setPosition(amount->position() -
                      Vec2{amount->boundingBox().width / 2 + lead - icon->width() / 2, 0});
    icon->setOpacity(0);
    icon->runAction(moveBy(1.5f, {0, 10}));
    // 0.1 + 0.9 + 0.5 s matches the 1.5 s rise, so the coin goes as the movement ends.
    icon->runAction(sequence(fadeIn(0.1f), delay(0.9f), fadeOut(0.5f), removeSelf()));
}

void HelloWorld::takeTouchedDoor() {
    // A wide way out has several doors, and the hero leaves by one.
    for (Sprite* door : m_doors)
        if (inSameBand(*door, *m_player) && heroStepsOnto(*door))
            return exitMap(door);
    // Reached only when the hero is on no door, so the exit he used stays remembered for as long
    // as he stands on one.
    m_usedExit = nullptr;
}

} // namespace zorp
