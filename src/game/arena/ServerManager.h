#pragma once

#include "game/core/Types.h"

namespace zorp {

/// The client of the league server, and the clock that everything daily or timed goes by.
class ServerManager : public Layer {
public:
    static ServerManager* getInstance();
    static void destroyInstance();

    // The clock

    void getHttpTime();
    /// Seconds since the epoch, in the league's time zone.
    double getCurrentTime() const;
    /// The day of the month on which the clock was set.
    int getDay() const;

    bool m_timeReceived = false;

    // The league

    void getArenaResult(const std::string& playerId);

private:
    static Ref<ServerManager> m_mySingleton;
};

inline ServerManager& leagueClient() {
    return *ServerManager::getInstance();
}

} // namespace zorp
