// The bombs, potions, currencies and food of the stage-based game.

#include "game/core/GameManager.h"
#include "game/core/SaveKeys.h"

namespace zorp {
namespace {

constexpr int kStartingSupply = 3;

// The position of a picture is the food's kind, and saved counts are filed under that kind, so
// moving an entry would change the picture of food already saved.
constexpr std::string_view kFoods[] = {
    "apple.png",     "greemApple.png",  "pineApple.png", "pear.png",    "banana.png",     "strawberry.png",
    "cherry.png",    "carrot.png",      "mushroom.png",  "corn.png",    "waterMelon.png", "fish.png",
    "orange.png",    "donut.png",       "bread.png",     "sausage.png", "barbeque.png",   "iceCream.png",
    "hamburger.png", "potatoChips.png", "candy.png",     "hotDog.png",  "onigiri.png",    "lollypop.png",
};

} // namespace

int GameManager::getBombCount() {
    return store().getInt(key::kBombs, kStartingSupply);
}

void GameManager::setBombCount(int count) {
    store().setInt(key::kBombs, count);
}

int GameManager::getPotionCount() {
    return store().getInt(key::kPotions, kStartingSupply);
}

void GameManager::setPotionCount(int count) {
    store().setInt(key::kPotions, count);
}

int GameManager::getVipStone() {
    return store().getInt(key::kVipStones);
}

void GameManager::setVipStone(int count) {
    store().setInt(key::kVipStones, count);
    saveCoin();
}

void GameManager::addVipStone(int count) {
    setVipStone(clampedSum(getVipStone(), count));
}

void GameManager::setGem(int gems) {
    store().setInt(key::kGems, gems);
    saveCoin();
}

int GameManager::getGemForCoin(int coins) {
    constexpr int kCoinsPerGem = 100;
    // Rounds up by dividing first and adding one for a remainder: 100 coins cost 1 gem, 101 cost
    // 2, and 0 cost none.
    return coins / kCoinsPerGem + (coins % kCoinsPerGem != 0 ? 1 : 0);
}

// The digits are stored lowest place first, so {3, 2, 1} reads as 3 + 20 + 100 = 123.
int GameManager::getSoul() const {
    int souls = 0;
    for (int worth = 1; const std::int8_t digit : m_soulDigits) {
        souls += digit * worth;
        worth *= 10;
    }
    return souls;
}

void GameManager::addSoul(int souls) {
    // Works on the decoded total to get the carries right: 95 and 7 make 102, stored as 2, 0, 1.
    // The places above the number's last digit become 0, so no old digit remains.
    int rest = clampedSum(getSoul(), souls);
    for (std::int8_t& digit : m_soulDigits) {
        digit = static_cast<std::int8_t>(rest % 10);
        rest /= 10;
    }
}

int GameManager::getRandomFood() {
    return randomBelow(std::ssize(kFoods));
}

int GameManager::getFoodCount(int kind) {
    return store().getInt(key::food(kind));
}

std::string GameManager::getFoodSpriteName(int kind) {
    // The 24 pictures give valid kinds 0 to 23; any other, such as -1 or 24, shows the first,
    // "apple.png".
    return std::string(kFoods[kind >= 0 && kind < std::ssize(kFoods) ? kind : 0]);
}

} // namespace zorp
