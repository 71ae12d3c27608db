/*
 * Moves the cash shop's selection mark to a newly picked entry, and gives a rank's combination
 * time in minutes.
 */
#include "game/hud/HudLayer.h"
#include "game/town/Prices.h"

namespace zorp {

void HudLayer::selectCashShopItem(Node* entry) {
    if (!entry || entry == m_cashShopItem || !m_cashShopPopup)
        return;
    m_cashShopItem = entry;
    m_cashShopPopup->need("sptSelect")->setPosition(entry->position());
}

int HudLayer::getAlchyWeaponCombineMinutes(int rank) {
    return combinationSeconds(rank) / kSecondsPerMinute;
}

} // namespace zorp
