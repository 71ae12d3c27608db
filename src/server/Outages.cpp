/*
 * Keeps a flag and a count for each kind of access, so that a run of failures logs one error at
 * its start and one info line at its end.
 */
#include "server/Outages.h"

#include <spdlog/spdlog.h>

namespace server {
namespace {

std::string_view verbOf(Access access) {
    return access == Access::Write ? "write to" : "read";
}

} // namespace

void Outages::failed(Access access, std::string_view why) {
    Outage& outage = m_outages[static_cast<std::size_t>(access)];
    // Counts before the early return, so three failures and then a success log one error and a
    // total of 3.
    ++outage.refused;
    if (std::exchange(outage.isOn, true))
        return;
    spdlog::error("league server: cannot {} the league database: {}. Until it works again, the requests that "
                  "need it are refused, and not logged",
                  verbOf(access), why);
}

void Outages::succeeded(Access access) {
    Outage& outage = m_outages[static_cast<std::size_t>(access)];
    if (!std::exchange(outage.isOn, false))
        return;
    // Taking the count also sets it back to 0 for the next outage.
    spdlog::info("league server: the league database works again, after {} refused requests that {} it",
                 std::exchange(outage.refused, 0), verbOf(access));
}

} // namespace server
