/*
 * Runs a league server inside the test and connects a client to it, with the database file and the
 * clock outliving each restart.
 */
#pragma once

#include "server/LeagueClient.h"
#include "server/LeagueServer.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>

#include <atomic>
#include <optional>

/// A server on a fresh database, whose clock the test moves.
class ServerFixture : public testing::Test {
protected:
    static constexpr double kHour = 3600;
    static constexpr double kDay = 24 * kHour;
    static constexpr double kLeagueMidnight = 1772722800; // 2026-03-05 15:00:00 UTC

    ServerFixture() { restart(); }

    void restart() {
        // The old server must go first, so that two never hold the same database.
        running.reset();
        running.emplace(options);
        client = LeagueClient(running->url());
    }

    TempFolder folder;
    // Atomic, because the server's threads may read it while the test moves it.
    std::atomic<double> now = kLeagueMidnight;
    server::Options options{.database = folder.path() / "league.db", .clock = [this] { return now.load(); }};
    std::optional<server::LeagueServer> running;
    LeagueClient client{""};
};
