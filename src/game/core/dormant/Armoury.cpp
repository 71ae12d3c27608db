// The guns of the stage-based game.

#include "game/core/GameManager.h"
#include "game/core/LanguageManager.h"

namespace zorp {

std::string GameManager::getWeaponName(int weapon) {
    return languages().findText(fmt::format("weaponName{}", weapon));
}

} // namespace zorp
