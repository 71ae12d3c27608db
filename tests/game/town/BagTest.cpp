/*
 * Works the bag screen by keys and taps: wearing, using and throwing away things, and turning
 * pages. After an action the tests compare the labels, the hero's live values and the saved bag,
 * which must agree. A bag is written as triples with the item's name in the middle and its count
 * last. One fixture runs on the game's own tables to see what a fresh save shows as worn.
 */
#include "ShopFixture.h"

namespace zorp {
namespace {

using BagTest = ShopFixture;

/// A bag on a save that has never been told what the hero wears.
class FirstBag : public ShopFixture {
protected:
    // The room is written here so that it exists before startWith loads the world.
    FirstBag() : ShopFixture(Tables::OfTheGame) {
        writeRoom("0_1_1", R"(
            ########
            #......#
            #..@...#
            #......#
            ########)");
    }

    /// The picture on a worn piece's button, empty for none.
    static std::string wornPicture(std::string_view button) {
        // The picture sits two levels below the button and is found by its node name. The cast
        // passes over children that are not sprites.
        for (Node* icon : need(button)->children())
            for (Node* picture : icon->children())
                if (auto* sprite = dynamic_cast<Sprite*>(picture); sprite && sprite->name() == "sprite")
                    return sprite->picture().name;
        return "";
    }
};

TEST_F(BagTest, ShowsWhatAPieceWouldChangeAndWearsIt) {
    startWith("0,hatchet,1,0,dagger,1,1,potionHP,50,0,woolHat,1");
    // The worn sword is worth 5. The hatchet's +7 makes that 12 and the dagger's -2 makes it 3,
    // which the labels and the final check rely on.
    const int bareAp = world().m_player->m_ap - 5;
    press(kSelect);
    EXPECT_EQ(labelText("lblStatAP_0"), "+7");
    EXPECT_FALSE(isShown("lblStatDP_0"));
    press(Key::Right);
    EXPECT_EQ(labelText("lblStatAP_0"), "-2");
    press(Key::Right);
    // A potion is not worn, so there is no difference to show.
    EXPECT_FALSE(isShown("lblStatAP_0"));
    EXPECT_EQ(labelText("lblDescription"),
              fmt::format("[{}]x50\n{}", textOf("potionHP"), withNumber(textOf("potionHP desc"), 30)));

    // The first tap only moves the cursor to the slot; the second opens the choices, where 2 means
    // wear or use.
    tap("btnSlot3");
    tap("btnSlot3");
    choose(2);
    EXPECT_EQ(HelloWorld::getHelmet(), "woolHat");
    EXPECT_EQ(labelText("lblStatDP"), fmt::format("DP {}", world().getHeroDP()));
    EXPECT_FALSE(isShown("lblStatDP_0"));

    // Up leads from slot 3 to the hatchet in slot 0. Wearing it closes the gap, and the sword it
    // replaces joins the end of the bag.
    press(Key::Up);
    press(kA);
    choose(2);
    EXPECT_EQ(savedBag(), "0,dagger,1,1,potionHP,50,0,sword,1");
    press(kB);
    EXPECT_EQ(world().m_player->m_ap, bareAp + 12);
    EXPECT_TRUE(isHeroFree());
}

// The save names no worn weapon, yet the hero holds a sword. Replacing it must put that sword into
// the bag, or it would be lost.
TEST_F(FirstBag, ShowsAndGivesBackTheSwordInTheHerosHand) {
    startWith("0,hatchet,1");
    EXPECT_EQ(world().m_player->m_weaponSprite->name(), "sword");
    EXPECT_FALSE(world().m_player->m_shieldSprite);
    press(kSelect);
    shot("first-bag");
    EXPECT_EQ(wornPicture("btnWeapon"), "sword.png");
    EXPECT_EQ(wornPicture("btnShield"), "");
    EXPECT_EQ(need("btnShield")->color(), kGrey);

    press(kA);
    choose(2);
    EXPECT_EQ(HelloWorld::getWeapon(), "hatchet");
    EXPECT_EQ(wornPicture("btnWeapon"), "hatchet.png");
    EXPECT_EQ(savedBag(), "0,sword,1");
    press(kB);
    EXPECT_EQ(world().m_player->m_weaponSprite->name(), "hatchet");
    EXPECT_FALSE(world().m_player->m_shieldSprite);
}

TEST_F(BagTest, ChangingTheHelmetKeepsHealthWithinTheMaximumOnEveryDisplayAtOnce) {
    // Set before the start so that the hero enters with the leather cap's 16 extra health already
    // filled.
    HelloWorld::setHeroHelmet(0, "leatherCap");
    startWith("0,woolHat,1");
    const int bare = world().m_player->m_maxHp - 16;
    ASSERT_EQ(world().m_player->m_hp, bare + 16);
    press(kSelect);
    press(kA);
    choose(2);
    shot("smaller-helmet");
    // The wool hat gives 8 where the cap gave 16, so current health has to drop along with the
    // maximum.
    EXPECT_EQ(labelText("lblStatHP"), fmt::format("HP {0}/{0}", bare + 8));
    EXPECT_EQ(labelText("lblHP"), fmt::format("{0}/{0}", bare + 8));
    EXPECT_EQ(store().getInt(key::kHealth), bare + 8);

    // Putting the cap back raises only the maximum. Health stays at 8 over the bare value, so
    // changing hats does not heal.
    press(kA);
    choose(2);
    EXPECT_EQ(HelloWorld::getHelmet(), "leatherCap");
    EXPECT_EQ(labelText("lblStatHP"), fmt::format("HP {}/{}", bare + 8, bare + 16));
    EXPECT_EQ(labelText("lblHP"), fmt::format("{}/{}", bare + 8, bare + 16));
    press(kB);
    EXPECT_EQ(world().m_player->m_hp, bare + 8);
    EXPECT_EQ(world().m_player->m_maxHp, bare + 16);
    EXPECT_EQ(labelText("lblHP"), fmt::format("{}/{}", bare + 8, bare + 16));
}

TEST_F(BagTest, APotionHealsUpToTheMaximumAndIsGoneFromTheSave) {
    startWith("1,potionHP,2");
    const int maxHp = world().m_player->m_maxHp;
    world().m_player->m_hp = maxHp - 40;
    // A potion heals 30: from 40 below the maximum to 10 below, then only the missing 10. Use
    // closes the bag, hence the fresh kSelect in each round.
    for (const auto& [hp, bag] : {std::pair(maxHp - 10, "1,potionHP,1"), std::pair(maxHp, "")}) {
        press(kSelect);
        press(kA);
        choose(2);
        EXPECT_EQ(world().m_player->m_hp, hp);
        EXPECT_EQ(store().getInt(key::kHealth), hp);
        EXPECT_EQ(savedBag(), bag);
        EXPECT_TRUE(isHeroFree());
    }
}

TEST_F(BagTest, ThrowsAwayOneWholeStackHoweverTheKeysAreMashed) {
    startWith("1,wood,9,1,stone,2");
    press(kSelect);
    press(kA);
    EXPECT_EQ(find("btn2"), nullptr) << "wood has no use";
    choose(0);
    EXPECT_EQ(savedBag(), "1,wood,9,1,stone,2");

    press(kA);
    press(Key::Down, 2);
    // The first A confirms the choice and the rest arrive while it is being carried out. None of
    // them may reach the stone, close the bag or leave the screen busy.
    for (const Key key : {kA, kA, Key::Up, kA, kB, kB, kSelect, kStart})
        press(key);
    wait(1);
    EXPECT_EQ(savedBag(), "1,stone,2");
    EXPECT_EQ(hud().m_popupStack.size(), 1U);
    EXPECT_FALSE(hud().m_isBusy);
}

TEST_F(BagTest, PagesTurnOnTheSecondPressAndStopAtTheEnds) {
    startWith(crammed("", 9) + ",1,gold,4");
    press(kSelect);
    // Two taps would turn the page if there were one to the left, so the label must stay at the
    // first of four.
    tap("btnLeft");
    tap("btnLeft");
    EXPECT_EQ(labelText("lblPage"), "1/4");
    press(Key::Right);
    EXPECT_EQ(labelText("lblPage"), "1/4");
    EXPECT_EQ(labelText("lblDescription"), "");
    // Three turns reach the last page; the presses beyond that must do nothing.
    press(kA, 5);
    EXPECT_EQ(labelText("lblPage"), "4/4");
    EXPECT_FALSE(isShown("btnSlot1"));

    // Up leaves the arrow for the page's only item, the gold, which is then thrown away.
    press(Key::Up);
    press(kA);
    choose(1);
    EXPECT_EQ(savedBag(), crammed("", 9));
}

TEST_F(BagTest, EmptySlotsAndUnknownThingsOfferNothing) {
    for (const char* bag : {"", "0,relic,1"}) {
        startWith(bag);
        press(kSelect);
        press(kA);
        EXPECT_FALSE(hud().m_abcDialog) << bag;
    }
}

} // namespace
} // namespace zorp
