/*
 * Hands out the reward for a watched video, chosen by the purpose kept in the game object, and
 * hides the indicator whatever that purpose was.
 */
#include "game/town/Shopfront.h"

namespace zorp {

using namespace shopfront;

void HudLayer::videoDone() {
    switch (game().m_videoPurpose) {
    case VideoPurpose::FreePotion:
        if (checkRoomFor(kPotion))
            handOverPotion(kPotion);
        break;
    case VideoPurpose::Insurance: addInsurance(1); break;
    case VideoPurpose::ReviveAtCheckPoint: returnToCheckPoint(); break;
    case VideoPurpose::FullHeal: world().healMax(); break;
    case VideoPurpose::None: break;
    }
    hideIndicator();
}

} // namespace zorp
