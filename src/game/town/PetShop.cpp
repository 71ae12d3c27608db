/*
 * Shows the pets with their missions and switches each one on or off. A pet's place in kPets is
 * also the number in its nodes' names and the tag of its button, so table and screen layout have
 * to agree. Pressing a button first selects it, and pressing the selected one again flips the
 * pet's saved switch.
 */
#include "game/town/Shopfront.h"

namespace zorp {

using namespace shopfront;

namespace {

constexpr int kCroMissionRank = 7;

struct PetEntry {
    std::string_view name;
    std::string_view picture;
    std::string_view switchKey;
    // A function and not a value, so the progress is read from the store each time the screen is
    // built. The lambdas capture nothing, which lets them stand in a constexpr table.
    int (*missionProgress)();
    int missionGoal;
};
constexpr std::array<PetEntry, 3> kPets{{
    {"bunny", "petBunny0.png", key::kPetBunnyOn, [] { return store().getInt(key::kAttendanceCount); }, 7},
    {"cro", "petCro0.png", key::kPetCroOn,
     [] { return store().getInt(key::weaponsCombined(kCroMissionRank)); }, 1},
    {"slime pet", "petSlime0.png", key::kPetSlimeOn, [] { return store().getInt(key::kDailyAllDoneCount); },
     10},
}};

/// A button says what it would do, not what is.
void showSwitch(Node* button, const PetEntry& pet) {
    setTextOf(button, "lblBuy", store().getBool(pet.switchKey) ? "off" : "on");
}

void showPet(Node* screen, int index) {
    const PetEntry& pet = kPets[index];
    Node* card = screen->need(numbered("imgDescription", index));
    card->need<Sprite>("sptIcon")->setPicture(pet.picture);
    setTextOf(card, "lblDescription", fmt::format("{} desc", pet.name));
    setTextOf(screen, numbered("lblName", index), pet.name);

    // The progress is shown as stored and not capped at the goal: 9 attendances for the bunny read
    // (9/7).
    const std::string mission =
        fmt::format("{}: {}({}/{})", textOf("mission"), textOf(fmt::format("{} mission", pet.name)),
                    pet.missionProgress(), pet.missionGoal);
    setText(screen, numbered("lblMission", index), mission)->setFont(languages().getLocalizedFont());
    showSwitch(screen->need(numbered("btn", index)), pet);
}

} // namespace

void HudLayer::showPetShop() {
    Node* screen = openScreen("PetShop.csb", {.closeBadge = true});
    m_petShopPopup = screen;
    GameManager::makeItSiluk(screen->need("sptSelect"));
    setTextOf(screen, "lblTitle", "pet shop");
    for (int index = 0; index < std::ssize(kPets); ++index)
        showPet(screen, index);
    // Opening goes through the same path as a press, which puts the cursor on the first pet.
    selectPetShopButton(screen->need("btn0"));
}

void HudLayer::selectPetShopButton(Node* button) {
    if (!canPress(button))
        return;
    moveCursorTo(button);
    if (button == m_petShopButton) {
        // The tag must be an index of kPets, as at() throws on any other.
        const PetEntry& pet = kPets.at(button->tag());
        // Saved before the label is redrawn, because showSwitch reads the store: a pet just
        // switched on then gets the button text "off".
        store().setBool(pet.switchKey, !store().getBool(pet.switchKey));
        showSwitch(button, pet);
        world().updatePet();
    }
    m_petShopButton = button;
}

} // namespace zorp
