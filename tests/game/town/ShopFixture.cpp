/*
 * Gives the shop tests a small world with known prices and the helpers to act in it. The
 * constructor writes the room, the sheets and the first save entries, and startWith adds bag and
 * purse before it starts the game. From then on visit or openFromHub brings up a screen, and
 * choose and expectRefusal work on the screen that is open. The ASSERT checks in these helpers end
 * only the helper, so a test carries on after one fails.
 */
#include "ShopFixture.h"

namespace zorp {
namespace {

constexpr auto kRoom = "0_1_1";
constexpr int kToastTag = 77;

// Sheet name to its lines, header first. Tests rely on exact numbers: the hatchet's 105 is a whole
// purse in the smith tests, and potionHP's 15 shows how a tenth is rounded.
const std::map<std::string, std::vector<std::string>> kSheets{
    {"weaponStat",
     {"name,index,hp,ap,dp,gp,sp,price,sprite", "dagger,0,,3,,,,30,dagger.png", "sword,1,,5,,,,50,sword.png",
      "hatchet,2,,12,,,,105,hatchet.png", "mace,3,,15,,,,320,mace.png"}},
    {"helmetStat",
     {"name,hp,ap,dp,gp,sp,price,sprite", "woolHat,8,,3,,,60,woolHat.png",
      "leatherCap,16,,3,,,250,leatherCap.png"}},
    {"itemStat",
     {"name,price,ability,sprite", "potionHP,15,30,potionHp.png", "potionHPBig,200,200,potionHpBig.png",
      "wood,10,,wood.png", "jelly,5,,jelly.png", "stone,30,,stone.png", "iron,80,,iron.png",
      "copper,200,,copper.png", "gold,500,,gold.png", "crystal,1200,,crystal.png",
      "diamond,3000,,diamond.png"}},
    {"shop",
     {"name,item 0,item 1,item 2,item 3,item 4,item 5,item 6,item 7,item 8",
      "smith,hatchet,potionHP,woolHat,mace,dagger,,,,"}},
    {"evolution",
     {"tier,max level,coin,ingredient 0,ingredient 0 count,ingredient 1,ingredient 1 count,ingredient 2,"
      "ingredient 2 count,ingredient 3,ingredient 3 count",
      "0,5,100,wood,2,stone,1,iron,1,gold,1", "1,6,200,wood,3,stone,1,iron,1,gold,1", "2,9,300,,,,,,,,"}},
};

} // namespace

ShopFixture::ShopFixture(Tables tables) {
    store().setInt(key::kReviewState, -1);
    // With the game's own tables a test gets just the review state: no room, sheets, weapon or
    // finished quest is set up.
    if (tables == Tables::OfTheGame)
        return;
    writeRoom(kRoom, R"(
        ########
        #......#
        #..@...#
        #......#
        ########)");
    for (const auto& [name, records] : kSheets)
        writeAsset(fmt::format("pinecragSheet/{}-Table 1.csv", name),
                   fmt::format("{}\r\n", fmt::join(records, "\r\n")));
    store().setString(key::heroWeapon(0), "sword");
    markQuestDone(story::kAlchemist);
}

void ShopFixture::startWith(const std::string& bag, int coins, int gems) {
    // A slot is saved as three fields: 0 for gear or 1 for other items, the name and the count.
    // All of this must be stored before startIn, so that the game comes up with it.
    store().setString(key::inventory("main"), bag);
    store().setInt(key::kCoins, coins);
    store().setInt(key::kGems, gems);
    startIn(kRoom);
}

void ShopFixture::visit(const std::string& character) {
    // A later visit in the same world finds the character already there and must not add a second
    // one.
    if (!world().getNPC(character))
        world().addNPC(world().m_player->position() + Vec2{24, 0}, character);
    down(Key::Right);
    const bool met = waitUntil([] { return world().m_eventRunning; });
    // The key is released before the check, so a failed meeting does not leave the hero walking.
    up(Key::Right);
    ASSERT_TRUE(met && waitUntil([] { return hud().m_currentPopup != nullptr; })) << character;
    // The counter takes no press of the walk that opened it.
    ASSERT_TRUE(waitUntil([] { return !hud().isScreenSettling(); }, 0.6));
}

void ShopFixture::openFromHub(CashShopEntry entry) {
    press(kStart);
    tap("btnMenu2");
    // Right is pressed once for each of these two that ranks below the wanted entry, so the enum
    // has to keep the order of the hub's row.
    for (const CashShopEntry passed : {CashShopEntry::Coin, CashShopEntry::Potion}) {
        if (passed < entry)
            press(Key::Right);
    }
    press(kA);
    ASSERT_TRUE(waitUntil([] { return hud().m_currentPopup->tag() != toInt(PopupTag::CashShop); }, 1.1));
}

std::string ShopFixture::crammed(const std::string& bag, int freeSlots) {
    std::string text = bag;
    // Three fields make a slot: "1,wood,14" has 2 commas, so (2 + 1) / 3 = 1, and an empty bag
    // gives 1 / 3 = 0. A bag that already fills the wanted slots comes back unchanged.
    for (auto used = (std::ranges::count(bag, ',') + 1) / 3; used + freeSlots < Inventory::kUsableSlots;
         ++used)
        text += text.empty() ? "0,mace,1" : ",0,mace,1";
    return text;
}

void ShopFixture::choose(int option) {
    ASSERT_TRUE(hud().m_abcDialog);
    press(Key::Down, option);
    press(kA);
    ASSERT_TRUE(waitUntil([] { return !hud().m_abcDialog; }, 1.1));
}

void ShopFixture::expectRefusal(Key button, std::string_view textKey) {
    const auto state = [] {
        return std::tuple(savedBag(), game().getCoin(), game().getGem(), hud().m_currentPopup.get());
    };
    // Reading the sounds clears them, so the next read holds just the refusal played here for
    // comparison.
    sounds();
    playSound(SoundId::Negative);
    const std::string refusalSound = sounds().at(0);
    const auto before = state();

    press(button);
    EXPECT_EQ(toastText(), textOf(textKey));
    EXPECT_THAT(sounds(), testing::Contains(refusalSound));
    EXPECT_FALSE(hud().m_isBusy);
    // A charge or a closing screen that comes late would still show up in the comparison after
    // this wait.
    wait(1.2);
    EXPECT_EQ(state(), before);
}

std::string ShopFixture::toastText() {
    const auto* toast = hud().childByTag<Label>(kToastTag);
    return toast ? toast->text() : "";
}

bool ShopFixture::isHeroFree() {
    return hud().m_popupStack.empty() && !hud().m_isBusy && !hud().m_isEvolving && !world().m_paused &&
           !world().m_eventRunning;
}

} // namespace zorp
