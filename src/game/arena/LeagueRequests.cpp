/*
 * Posts arena scores, asks the league server for ranks and lists, and turns each answer into
 * values and flags on the HUD or the running arena. The best score not yet answered for lives in
 * the save, so it outlasts a lost transfer. A run goes through sendArenaScore, which may keep it,
 * then postScore and onSendScoreCompleted, which forgets it or leaves it kept. sendKeptScore takes
 * the same road later for a score that was left behind, and reports nothing to the arena.
 */
#include "engine/text/Utf8.h"
#include "game/arena/Answers.h"
#include "game/arena/Colosseum.h"
#include "game/arena/FormText.h"
#include "game/arena/ServerManager.h"
#include "game/core/GameManager.h"
#include "game/core/HostBridge.h"
#include "game/core/SaveKeys.h"
#include "game/hud/HudLayer.h"
#include "game/stage/HelloWorld.h"

namespace zorp {
namespace {

Colosseum* runningArena() {
    const HelloWorld* world = game().getWorld();
    return world ? world->m_colosseum.get() : nullptr;
}

// The three lists are parallel: one index means one player in all of them. They are replaced as a
// whole, and the flag is raised last, once they agree.
void handOver(HudLayer& hud, const std::vector<Standing>& standings) {
    hud.m_arenaTopNames.clear();
    hud.m_arenaTopScores.clear();
    hud.m_arenaTopWeapons.clear();
    for (const auto& [name, score, weapon] : standings) {
        hud.m_arenaTopNames.push_back(name);
        hud.m_arenaTopScores.push_back(score);
        hud.m_arenaTopWeapons.push_back(weapon);
    }
    hud.m_arenaTopListReady = true;
}

constexpr int kNoScore = -1;
constexpr int kScoreStored = 1;
/// As much as the server takes.
constexpr std::size_t kMaxNameBytes = 128;

// A negative kill count is the mark for no kept score, so a run with 0 kills can still be kept.
// The day and weapon mean nothing without it.
std::optional<ServerManager::Score> keptScore() {
    const int kills = store().getInt(key::kUnsentScore, kNoScore);
    if (kills < 0)
        return std::nullopt;
    return ServerManager::Score{.day = store().getInt(key::kUnsentScoreDay, kNoScore),
                                .kills = kills,
                                .weapon = store().getInt(key::kUnsentScoreWeapon)};
}

/// Only the best of a day need go: the server keeps nothing else.
void keep(const ServerManager::Score& score) {
    // With 40 kills kept for the same day, a run of 40 or fewer changes nothing and one of 41
    // replaces it. A score kept for another day is replaced whatever its kills.
    if (const auto kept = keptScore(); kept && kept->day == score.day && kept->kills >= score.kills)
        return;
    store().setInt(key::kUnsentScoreDay, score.day);
    store().setInt(key::kUnsentScoreWeapon, score.weapon);
    store().setInt(key::kUnsentScore, score.kills);
    store().flush();
}

void dropKeptScore() {
    // Resetting the kills is enough: keptScore then returns nothing, and the old day and weapon
    // are not read.
    store().setInt(key::kUnsentScore, kNoScore);
    store().flush();
}

/// The server has answered for that score, and so for any lower one of its day.
void forgetKeptScoreUpTo(const ServerManager::Score& score) {
    // A better run may have been kept while this one was on its way. If 30 was posted and 50 is
    // kept by now, the answer for 30 leaves the 50 in place.
    if (const auto kept = keptScore(); kept && kept->day == score.day && kept->kills <= score.kills)
        dropKeptScore();
}

// Records the best score that the server has stored for the latest day. Dates are yyyymmdd, so a
// plain comparison orders them: a late answer for an earlier day is ignored, and the first score
// of a new day replaces the old best even when it is lower.
void count(const ServerManager::Score& score) {
    const int day = store().getInt(key::kTodaysScoreDay, kNoScore);
    if (day > score.day || (day == score.day && store().getInt(key::kTodaysScore, kNoScore) >= score.kills))
        return;
    store().setInt(key::kTodaysScoreDay, score.day);
    store().setInt(key::kTodaysScore, score.kills);
    store().flush();
}

} // namespace

void ServerManager::getArenaResult(const std::string& playerId) {
    send(HttpMethod::Post, "/api/leagueresult", formText({{"id", playerId}, {"game", m_gameName}}),
         onArenaResultCompleted);
}

void ServerManager::onArenaResultCompleted(const HttpResponse& response) {
    const JsonDocument answer = getDocument(response);
    if (readError(answer))
        return log::info("sm arena score error");
    const auto rank = readInt(answer, "rank");
    HudLayer* hud = game().getHudLayer();
    if (!rank || !hud)
        return;
    hud->m_leagueResultRank = *rank;
    // It was the league that finished last when the server answered, however long the result waits.
    leagueClient().m_resultLeague = leagueClient().getYesterdayDate();
    // Ranks count from 0. A negative one leaves nothing to show, though the rank and the league's
    // date have been noted by now.
    if (*rank >= 0)
        hud->m_leagueResultPending = true;
}

void ServerManager::sendArenaScore(int score, int weaponIndex, const std::string& playerId,
                                   const std::string& name) {
    const Score run{.day = getDate(), .kills = score, .weapon = weaponIndex};
    // Kept before it is posted, so that a failed transfer finds it in the save. A run that does
    // not beat today's stored best is posted too, but is not worth keeping.
    if (todaysScore().counted < score)
        keep(run);
    postScore(run, playerId, name, true);
}

void ServerManager::sendKeptScore() {
    const std::optional<Score> kept = keptScore();
    // The underway flag stops a second copy while the first awaits its answer. The server's time
    // is needed because the device's calendar could give the wrong day and drop a good score
    // below.
    if (!kept || m_keptScoreUnderway || !m_timeReceived)
        return;
    if (kept->day != getDate()) {
        log::warning("A score of {} kills never reached the league of its day, and is dropped", kept->kills);
        return dropKeptScore();
    }
    m_keptScoreUnderway = true;
    postScore(*kept, HostBridge::getPlayerID(), HostBridge::getPlayerName(), false);
}

void ServerManager::postScore(const Score& score, const std::string& playerId, const std::string& name,
                              bool isTheRuns) {
    std::string body = formText({{"id", playerId},
                                 {"name", nameForLeague(name)},
                                 {"game", m_gameName},
                                 {"score", score.kills},
                                 {"weapon", score.weapon}});
    // The answer may come after this client is destroyed, so the handler holds it weakly and then
    // does nothing. The score is captured by value, as the caller's own is gone by then.
    send(HttpMethod::Post, kScorePath, std::move(body),
         [self = Weak<ServerManager>(this), score, isTheRuns](const HttpResponse& response) {
             if (self)
                 self->onSendScoreCompleted(response, score, isTheRuns);
         });
}

// Settles a posted score in one of three ways: an error forgets it, an answer without a result
// leaves it kept, and any result forgets it and lets a better one follow.
void ServerManager::onSendScoreCompleted(const HttpResponse& response, const Score& score, bool isTheRuns) {
    // Cleared ahead of every return. Left set, it would block sendKeptScore from then on,
    // including the call at the end of this method.
    if (!isTheRuns)
        m_keptScoreUnderway = false;
    const JsonDocument answer = getDocument(response);
    // A kept score belongs to an earlier run, so its answer must not reach the arena that is
    // running now.
    Colosseum* arena = isTheRuns ? runningArena() : nullptr;
    if (readError(answer)) {
        log::info("sm arena score error");
        // Sending it again would be refused again.
        return forgetKeptScoreUpTo(score);
    }
    const auto result = readInt(answer, "result");
    if (!result) {
        // The server may have missed it, so it stays kept; sending it again changes nothing if it did not.
        if (arena)
            arena->onScoreKept();
        return;
    }

    // This has to come before sendKeptScore below: a score still kept there would be posted again
    // after each of its own answers, without end.
    forgetKeptScoreUpTo(score);
    if (*result == kScoreStored) {
        count(score);
        // The panel's list and rank were of a league without this score.
        if (const HudLayer* hud = game().getHudLayer(); hud && hud->m_arenaPopup)
            getArenaRank();
    }
    if (arena)
        arena->onSendComplete(*result);
    // A better one that the server missed.
    sendKeptScore();
}

ServerManager::TodaysScore ServerManager::todaysScore() {
    const int today = leagueClient().getDate();
    TodaysScore mine;
    if (store().getInt(key::kTodaysScoreDay, kNoScore) == today)
        mine.counted = store().getInt(key::kTodaysScore, kNoScore);
    // With 30 counted, a kept 50 is waiting and a kept 30 is not. Before the first stored score
    // counted is -1, so even a kept 0 waits.
    if (const auto kept = keptScore(); kept && kept->day == today)
        mine.waiting = kept->kills > mine.counted;
    return mine;
}

// The limit is in bytes, taken before formText encodes them. If a two-byte letter begins at the
// last byte allowed, the cut splits it and the second pass leaves 127 bytes.
std::string ServerManager::nameForLeague(std::string_view name) {
    const std::string whole = wellFormedUtf8(name);
    // A cut in the middle of a letter leaves bytes that are no letter, and they go.
    return wellFormedUtf8(std::string_view(whole).substr(0, kMaxNameBytes));
}

void ServerManager::getArenaMyRank(int score) {
    // With the id, a server tells the place of the player's own run among equal ones; an older one ignores
    // it.
    send(HttpMethod::Post, "/api/leagues/myrank",
         formText({{"game", m_gameName}, {"score", score}, {"id", HostBridge::getPlayerID()}}),
         onArenaMyRankCompleted);
}

void ServerManager::onArenaMyRankCompleted(const HttpResponse& response) {
    const JsonDocument answer = getDocument(response);
    if (const auto error = readError(answer)) {
        log::info("sm arena my rank error");
        if (*error == "league not found")
            log::info("league not found");
        return;
    }
    const auto rank = readInt(answer, "rank");
    if (!rank)
        return log::info("sm arena get my rank error");

    // The server's rank counts from 0, so rank 0 is shown as place 1.
    const int place = clampedSum(*rank, 1);
    // An open panel takes the answer ahead of the arena. With neither there, the place is dropped.
    if (HudLayer* hud = game().getHudLayer(); hud && hud->m_arenaPopup) {
        hud->m_arenaMyRank = place;
        hud->m_arenaMyRankReady = true;
    } else if (Colosseum* arena = runningArena()) {
        arena->m_rank = place;
        arena->m_rankReceived = true;
    }
}

void ServerManager::getArenaRank() {
    send(HttpMethod::Get, "/api/leagues/topten/" + m_gameName, {}, onArenaRankCompleted);
}

void ServerManager::onArenaRankCompleted(const HttpResponse& response) {
    const JsonDocument answer = getDocument(response);
    HudLayer* hud = game().getHudLayer();
    // A list that arrives without a HUD is dropped, but still counts as a good answer and is not
    // logged as an error.
    if (const auto standings = readStandings(answer)) {
        if (hud)
            handOver(*hud, *standings);
        return;
    }
    // An object with neither standings nor an error is passed over silently. IsObject has to be
    // tested first, since HasMember may only be asked of an object; a null document goes on to the
    // log below.
    if (answer.IsObject() && !answer.HasMember("error"))
        return;
    log::info("sm arena get rank error");
    if (readError(answer) == "score not found") {
        log::info("score not found");
        if (hud)
            hud->m_arenaScoreNotFound = true;
    }
}

} // namespace zorp
