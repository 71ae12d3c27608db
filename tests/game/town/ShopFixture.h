#pragma once

#include "game/core/Progress.h"
#include "game/town/Shopfront.h"
#include "support/GameTest.h"

namespace zorp {

/// A bare room, and tables whose numbers are the tests' own.
class ShopFixture : public GameTest {
protected:
    enum class Tables { OfTheTests, OfTheGame };

    explicit ShopFixture(Tables tables = Tables::OfTheTests);

    static HudLayer& hud() { return *game().getHudLayer(); }
    static HelloWorld& world() { return *game().getWorld(); }

    /// Starts in the room with a bag, written as it is saved, and a purse.
    void startWith(const std::string& bag, int coins = 0, int gems = 0);
    /// Walks into a character until the service opens.
    void visit(const std::string& character);
    /// By way of the main menu and the shop hub.
    void openFromHub(CashShopEntry entry);

    /// Those slots, and maces in as many more as leave `freeSlots`.
    static std::string crammed(const std::string& bag, int freeSlots = 0);
    static std::string savedBag() { return store().getString(key::inventory("main")); }

    /// Goes down to an option of the three-option dialog, presses it and waits for the dialog to close.
    void choose(int option);
    /// Presses a key that must bring the toast of that text and the sound of a refusal, and cost nothing.
    void expectRefusal(Key button, std::string_view textKey);
    static std::string toastText();
    static bool isHeroFree();
};

} // namespace zorp
