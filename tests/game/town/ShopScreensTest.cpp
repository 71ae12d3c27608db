/*
 * Checks that the arrow keys can reach every entry of the shop and bag screens, in English and in
 * Korean. A test calls start to save a state and enter a tiny room, opens a screen and hands it to
 * inspect. There entriesOf collects what can be selected and reachableFrom follows the arrows from
 * each of those entries. The two sets must be equal, so an entry that is cut off fails, and so
 * does an arrow that leads to something else.
 */
#include "game/core/Progress.h"
#include "game/hud/ScreenKinds.h"
#include "game/town/Shopfront.h"
#include "support/GameTest.h"

namespace zorp {
namespace {

/// The screens as they ship, with the game's own tables.
class ShopScreensTest : public GameTest, public testing::WithParamInterface<Language> {
protected:
    static HudLayer& hud() { return *game().getHudLayer(); }

    static std::set<Node*> entriesOf(Node* screen) {
        std::set<Node*> entries;
        for (Node* child : screen->children()) {
            const auto* widget = dynamic_cast<Widget*>(child);
            const bool selectable = dynamic_cast<Button*>(child) || dynamic_cast<Text*>(child);
            // Testing selectable first keeps other children, for which the Widget cast may give
            // null, from being dereferenced. Tags above 100 do not count as entries.
            if (selectable && widget->isTouchEnabled() && widget->isVisible() && widget->tag() <= 100)
                entries.insert(child);
        }
        return entries;
    }

    static std::set<Node*> reachableFrom(Node* start, const ScreenKind& kind) {
        // Flood fill over the arrows. A node is queued only when it is first inserted, so rows
        // that wrap around still come to an end.
        std::set<Node*> reached{start};
        for (std::vector<Node*> open{start}; !open.empty();) {
            Node* entry = open.back();
            open.pop_back();
            for (const Direction arrow :
                 {Direction::Up, Direction::Right, Direction::Down, Direction::Left}) {
                // Arrows this kind of screen does not follow count as leading nowhere.
                Node* next = kind.follows(arrow) ? game().findNeighbour(entry, arrow) : nullptr;
                if (next && reached.insert(next).second)
                    open.push_back(next);
            }
        }
        return reached;
    }

    /// The pad must get from any entry of the top screen to any other.
    void inspect(const std::string& name, std::size_t entryCount) {
        wait(3);
        shot(fmt::format("{}-{}", GetParam() == Language::Korean ? "ko" : "en", name));
        Node* screen = hud().m_currentPopup;
        const std::set<Node*> entries = entriesOf(screen);
        // The count matters by itself: with no entries the loop below would check nothing and
        // pass.
        EXPECT_EQ(entries.size(), entryCount) << name;
        for (Node* entry : entries)
            EXPECT_EQ(reachableFrom(entry, kindOf(hud(), screen)), entries) << name << ", " << entry->name();
    }

    void start(const std::string& bag) {
        store().setInt(key::kLanguage, toInt(GetParam()));
        store().setInt(key::kReviewState, -1);
        store().setInt(key::kCoins, 128450);
        store().setInt(key::kGems, 1250);
        store().setInt(key::heroExp(0), 12);
        store().setString(key::inventory("main"), bag);
        markQuestDone(story::kAlchemist);
        writeRoom("0_1_1", ".@");
        startIn("0_1_1");
    }
};

TEST_P(ShopScreensTest, ThePadReachesEveryEntry) {
    start("0,halberd,1,0,halberd,1,1,potionHP,12,1,wood,23,0,ironHelmet,1,1,stone,50,0,furBoots,1,1,jelly,3,"
          "0,ironShield,1");
    hud().showInventory();
    // Nine filled slots plus the two page buttons. The smith below shows the same nine beside 11
    // entries that are there even with an empty bag.
    inspect("bag", 11);
    press(kA);
    inspect("actions", 3);
    press(kB, 2);

    hud().showShopLayer("smith");
    inspect("smith", 20);
    press(kA);
    inspect("purchase", 0);
    press(kB, 2);

    hud().showMenus();
    hud().showCashShop();
    inspect("hub", 3);
    // One B returns from each shop to the hub, and the two after the loop close the hub and the
    // menu.
    for (const auto& [name, button, entries] :
         {std::tuple("coins", "btnMenu1", 4), {"potions", "btnMenu3", 3}, {"pets", "btnMenu6", 3}}) {
        tap(button);
        inspect(name, entries);
        press(kB);
    }
    press(kB, 2);

    hud().showAlchyShop();
    press(kA);
    inspect("picker", 11);
    for (const Key key : {kA, Key::Right, kA, kA})
        press(key);
    inspect("alchemist", 2);
    press(kA);
    inspect("combining", 2);
    press(kB);

    hud().showSAMShop();
    inspect("exchange", 6);
    press(kB);
    hud().showPeterInsuranceShop();
    inspect("insurance", 2);
    press(kB);
    hud().showDoctorShop();
    inspect("clinic", 4);
}

TEST_P(ShopScreensTest, ThePadCrossesEmptySlots) {
    for (const auto& [bag, items] :
         {std::pair("", 0), {"1,wood,1", 1}, {"1,wood,1,1,fur,1,1,iron,1,1,gold,1", 4}}) {
        start(bag);
        hud().showShopLayer("smith");
        // Empty slots are no entries, so each item adds exactly one to the 11 here and to the 2 in
        // the bag.
        inspect(fmt::format("smith-{}", items), 11 + items);
        press(kB);
        hud().showInventory();
        inspect(fmt::format("bag-{}", items), 2 + items);
        // Two presses must carry the cursor past the empty slots to a page button, even when the
        // bag holds nothing.
        press(Key::Down, 2);
        EXPECT_THAT(hud().m_inventorySlot->name(), testing::AnyOf("btnLeft", "btnRight"));
    }
}

INSTANTIATE_TEST_SUITE_P(In, ShopScreensTest, testing::Values(Language::English, Language::Korean),
                         [](const auto& test) {
                             // The returned text becomes the end of the test's name, where
                             // GoogleTest allows no spaces or punctuation.
                             return test.param == Language::Korean ? "Korean" : "English";
                         });

} // namespace
} // namespace zorp
