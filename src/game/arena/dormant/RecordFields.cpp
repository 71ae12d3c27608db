/*
 * One table ties the fields of the player's record to their saved sync flags and to functions that
 * read the present values. wholeRecord walks the table to build a complete form, and recordFields
 * lends it out so that single fields can be picked. The HudLayer functions further down pack
 * several values into one comma-separated text for it, and saveData sends the complete form.
 */
#include "game/arena/dormant/RecordFields.h"

#include "game/arena/ServerManager.h"
#include "game/core/GameManager.h"
#include "game/core/Progress.h"
#include "game/core/SaveKeys.h"
#include "game/hud/HudLayer.h"
#include "game/stage/HelloWorld.h"

namespace zorp {
namespace {

// The four storage fields go out as empty text, in a new record and in a current one alike.
std::string nothing() {
    return {};
}

// The optional last member replaces the current value in a new record. An empty text counts as
// given, because wholeRecord tests the pointer and not the text: pet_in_use starts empty,
// current_quest as -1, and level with the hero's own level.
constexpr RecordField kFields[] = {
    {"level", key::kSyncLevel, [] { return std::to_string(HelloWorld::getHeroLevel()); }},
    {"exp", key::kSyncExp, [] { return std::to_string(HelloWorld::getHeroExp()); }},
    {"storage0", key::kSyncStorage[0], nothing},
    {"storage1", key::kSyncStorage[1], nothing},
    {"storage2", key::kSyncStorage[2], nothing},
    {"storage3", key::kSyncStorage[3], nothing},
    {"pet_in_use", key::kSyncPets, HudLayer::getPetInUseData, ""},
    {"gem", key::kSyncGems, [] { return std::to_string(game().getGem()); }},
    {"gold", key::kSyncCoins, [] { return std::to_string(game().getCoin()); }},
    {"equipment", key::kSyncEquipment, HudLayer::getEquipmentData},
    {"quest_done", key::kSyncQuestsDone, HudLayer::getQuestDoneData, ""},
    {"current_quest", key::kSyncCurrentQuest, [] { return std::to_string(currentQuest()); }, "-1"},
    {"messageBox", key::kSyncMessageBox, [] { return store().getString(key::kMessageBox); }, ""},
};

} // namespace

std::span<const RecordField> recordFields() {
    return kFields;
}

std::string wholeRecord(std::string_view playerId, RecordValues values) {
    std::vector<FormField> form{{"id", playerId}};
    for (const RecordField& field : kFields)
        form.emplace_back(field.name,
                          values == RecordValues::Initial && field.initial ? field.initial : field.current());
    return formText(form);
}

std::string HudLayer::getPetInUseData() {
    // Bools are written out as words, so with only the first pet on the text is
    // "true,false,false".
    return fmt::format("{},{},{}", store().getBool(key::kPetBunnyOn), store().getBool(key::kPetCroOn),
                       store().getBool(key::kPetSlimeOn));
}

std::string HudLayer::getEquipmentData() {
    return fmt::format("{},{},{},{}", HelloWorld::getHeroHelmet(), HelloWorld::getHeroWeapon(),
                       HelloWorld::getHeroShield(), HelloWorld::getHeroShoes());
}

std::string HudLayer::getQuestDoneData() {
    std::string data;
    // The last event gets its comma too, unlike the lists above, so a reader that splits the text
    // finds an empty piece at the end.
    for (int event = 0; event < story::kEventCount; ++event)
        data += fmt::format("{},", isQuestDone(event));
    return data;
}

void HudLayer::saveData() {
    leagueClient().updatePlayerData(wholeRecord(leagueClient().m_playerId, RecordValues::Current));
}

} // namespace zorp
