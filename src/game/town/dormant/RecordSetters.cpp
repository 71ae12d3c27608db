// Saved progress from the comma-separated fields of a player's record.

#include "game/core/SaveKeys.h"
#include "game/hud/HudLayer.h"
#include "game/stage/HelloWorld.h"
#include "game/town/dormant/AwesomeDialogBox.h"

namespace zorp {
namespace {

std::vector<std::string> fieldsOf(std::string_view record) {
    // split would turn an empty record into one empty field, and setQuestDoneData would then clear
    // the first quest.
    return record.empty() ? std::vector<std::string>{} : AwesomeDialogBox::split(record, ',');
}

bool isTrue(std::string_view field) {
    return !field.empty() && field != "0" && field != "false";
}

} // namespace

void HudLayer::setEquipmentData(std::string_view record) {
    const auto fields = fieldsOf(record);
    // A record that is too short changes nothing, rather than setting part of the equipment; extra
    // fields are ignored.
    if (fields.size() < 4)
        return;
    HelloWorld::setHeroHelmet(0, fields[0]);
    HelloWorld::setHeroWeapon(0, fields[1]);
    HelloWorld::setHeroShield(0, fields[2]);
    HelloWorld::setHeroShoes(0, fields[3]);
}

void HudLayer::setPetsInUseData(std::string_view record) {
    const auto fields = fieldsOf(record);
    if (fields.size() < 3)
        return;
    store().setBool(key::kPetBunnyOn, isTrue(fields[0]));
    store().setBool(key::kPetCroOn, isTrue(fields[1]));
    store().setBool(key::kPetSlimeOn, isTrue(fields[2]));
}

void HudLayer::setQuestDoneData(std::string_view record) {
    // A field's position is its event number: "1,0,1" marks events 0 and 2 as done and event 1 as
    // not done. Events beyond the end of the record keep their stored value.
    for (int event = 0; const std::string& field : fieldsOf(record))
        store().setBool(key::questDone(event++), isTrue(field));
}

} // namespace zorp
