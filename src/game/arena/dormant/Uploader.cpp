/*
 * Spends the frame time on two timers: one repeats the request for the time once a retry is
 * pending, the other starts the upload of a single changed field.
 */
#include "game/arena/ServerManager.h"
#include "game/arena/dormant/RecordFields.h"

namespace zorp {
namespace {

constexpr float kTimeRetrySeconds = 3;

} // namespace

void ServerManager::update(float dt) {
    if (m_timeRetryPending) {
        m_timeRetryElapsed += dt;
        if (m_timeRetryElapsed > kTimeRetrySeconds) {
            m_timeRetryElapsed = 0;
            m_timeRetryPending = false;
            getHttpTime();
        }
    }

    m_uploadCountdown -= dt;
    if (m_uploadCountdown < 0) {
        m_uploadCountdown = m_uploadInterval;
        uploadFirstChangedField();
    }
}

void ServerManager::uploadFirstChangedField() {
    // The first raised flag in table order wins. If gem and gold have both changed, gold waits
    // until an answer has lowered gem's flag.
    for (const RecordField& field : recordFields()) {
        if (store().getBool(field.syncKey)) {
            m_pendingSyncKey = field.syncKey;
            return updatePlayerData(formText({{field.name, field.current()}}), m_pendingSyncKey);
        }
    }
}

void ServerManager::onUserLoadCompleted() {
    m_timeReceived = true;
    log::info("web time: {:.0f}", m_serverTimeAtSync);
    m_localTimeAtSync = uptimeClock().now();
}

} // namespace zorp
