/*
 * Shows the league panel with the player's league, the time left today and the top list. init
 * sends the requests and starts two timers; the answers reach the HUD, not this popup, so
 * updateArenaPopup polls the HUD's flags until one is raised and then stops. The info and result
 * screens open as children on top of the panel.
 */
#include "game/arena/dormant/ArenaPopup.h"

#include "game/arena/FormText.h"
#include "game/arena/ServerManager.h"
#include "game/arena/dormant/Leagues.h"
#include "game/core/GameManager.h"
#include "game/core/HostBridge.h"
#include "game/core/LanguageManager.h"
#include "game/core/SaveKeys.h"
#include "game/hud/HudLayer.h"
#include "game/hud/Screen.h"
#include "game/stage/HelloWorld.h"

namespace zorp {
namespace {

constexpr Rect kRankingBox{95, 806, 560, 356};
constexpr float kRowHeight = 44;
constexpr float kScoreWidth = 150;

// The box is in the list's own coordinates. Shrinking the text keeps a long name from running into
// the score column.
void addCell(Node* list, std::string_view text, Rect box, Align align) {
    auto* cell = list->add<Text>(text, GameManager::getFont(FontKind::Arial), 28);
    cell->setTextColor(kInk);
    cell->setArea({box.width, box.height});
    cell->setAlignment(align, VerticalAlign::Middle);
    cell->setShrinkToFit(true);
    cell->setPosition(box.centre());
}

} // namespace

ArenaPopup* ArenaPopup::create(Measure measure) {
    return makeAndInit<ArenaPopup>(measure);
}

bool ArenaPopup::init(Measure measure) {
    m_measure = measure;
    m_panel = addChild(loadScreen("Colosseum.csb"));
    centreInWindow(m_panel);
    HudLayer::blankArenaPanel(m_panel);
    for (const char* name : {"btnGlobal", "btnGroup", "btnStart", "sptPointer", "sptSelect"})
        m_panel->need(name)->setVisible(false);
    m_panel->need<Button>("btnQuestion")->onClick([this] { showInfo(); });
    m_panel->need<Button>("btnClose")->onClick([this] { removeFromParent(); });

    const std::string league = textOf(leagueName(store().getInt(key::kLeague)));
    setText(m_panel, "lblLeague", fmt::format("{} #{}", league, store().getInt(key::kLeagueGroup, 1)));
    // Without the server's time the panel stays up with this message alone: no request goes out
    // and no timer starts. The buttons are wired above, so it can still be closed.
    if (!leagueClient().m_timeReceived) {
        setTextOf(m_panel, "lblChallenge", "server fail try again");
        return true;
    }

    registerPlayer();
    // A list from an earlier request may have left the flag up. It is lowered before asking, or
    // the first poll would show those old names.
    game().getHudLayer()->m_arenaTopListReady = false;
    leagueClient().getArenaRank();
    schedule(&ArenaPopup::update, 0.1f);
    schedule(&ArenaPopup::updateArenaPopup);
    return true;
}

// The server keeps a record that it already has.
void ArenaPopup::registerPlayer() {
    const std::string id = HostBridge::getPlayerID();
    leagueClient().getUserInfo(id);
    leagueClient().setUserInfo(formText({{"id", id},
                                         {"level", HelloWorld::getHeroLevel()},
                                         {"exp", HelloWorld::getHeroExp()},
                                         {"messageBox", store().getString(key::kMessageBox)},
                                         {"inventory", store().getString(key::inventory("main"))}}));
}

// The time left is worked out afresh from the league's clock on every call, so uneven timer steps
// add up to no error.
void ArenaPopup::update(float) {
    const std::string left = GameManager::getTimeLeftInString(leagueClient().secondsLeftToday());
    setText(m_panel, "lblYourRank", fmt::format("{}: {}", textOf("time left"), left));
}

void ArenaPopup::updateArenaPopup(float) {
    HudLayer* hud = game().getHudLayer();
    // Reading the flag also lowers it, so one arrival is handled once. The not-found flag is read,
    // and lowered, only when no list has arrived.
    const bool listArrived = std::exchange(hud->m_arenaTopListReady, false);
    if (!listArrived && !std::exchange(hud->m_arenaScoreNotFound, false))
        return;
    // One answer settles the panel, so polling ends here. An empty list and a score not found lead
    // to the same text.
    unschedule(&ArenaPopup::updateArenaPopup);
    if (listArrived && !hud->m_arenaTopScores.empty())
        showRanking(hud->m_arenaTopNames, hud->m_arenaTopScores);
    else
        setTextOf(m_panel, "lblChallenge", "challenge arena");
}

// Both lists are indexed by place, so names must be at least as long as scores; the order is taken
// as it comes.
void ArenaPopup::showRanking(const std::vector<std::string>& names, const std::vector<int>& scores) {
    m_panel->need("lblChallenge")->setVisible(false);
    auto* view = m_panel->add<ScrollView>();
    view->setName("ranking");
    view->setPosition({kRankingBox.left(), kRankingBox.bottom()});
    view->setContentSize({kRankingBox.width, kRankingBox.height});
    // Ten scores make a container 440 high in a view of 356, so the list scrolls.
    view->setContainerSize({kRankingBox.width, kRowHeight * static_cast<float>(scores.size())});

    Node* list = view->container();
    const float nameWidth = kRankingBox.width - kScoreWidth;
    // Heights are measured from the bottom, so the rows are laid from the top down: in a container
    // 440 high the first row starts at 396 and the tenth at 0.
    float y = list->height();
    for (std::size_t place = 0; place < scores.size(); ++place) {
        y -= kRowHeight;
        // The same numbers are either kills or seconds, depending on the measure given to create.
        const std::string score = m_measure == Measure::Kills
                                      ? fmt::format("{} kill", scores[place])
                                      : GameManager::getTimeLeftInString(scores[place]);
        addCell(list, fmt::format("{}. {}", place + 1, names[place]), {0, y, nameWidth, kRowHeight},
                Align::Left);
        addCell(list, score, {nameWidth, y, kScoreWidth, kRowHeight}, Align::Right);
    }
}

/// A tap on it puts it away.
Node* ArenaPopup::openOverPanel(const std::string& layoutFile) {
    // Being a child of the popup, the screen goes away with it when the panel is closed.
    Node* screen = addChild(loadScreen(layoutFile));
    centreInWindow(screen);
    screen->need<ImageView>("imgBack")->onClick([screen] { screen->removeFromParent(); });
    return screen;
}

void ArenaPopup::showInfo() {
    Node* info = openOverPanel("ColosseumInfo.csb");
    setTextOf(info, "lblColosseum", "colosseum");
    setTextOf(info, "lblColosseumInfo", "league info");
    // Starts at 1 because only the first row is used here: this league rewards first place alone.
    for (int rank = 1; rank < HudLayer::kArenaRows; ++rank)
        info->need(numbered("imgDescription_", rank))->setVisible(false);
    Node* first = info->need("imgDescription_0");
    setText(first, "lblPlace", "#1");
    setText(first, "lblDescription", fmt::format("x20 {}", textOf("gem")));
}

// Shows the place in the group and, on a promotion, moves the player up in the save at once. Each
// call with a promoting rank moves them up again, so one result must be shown only once.
void ArenaPopup::showLeagueResult(int rank, int groupSize) {
    Node* result = openOverPanel("ArenaReward.csb");
    const std::string_view verdict = verdictOf(rank, groupSize);
    setTextOf(result, "lblDescription", verdict);
    // The rank counts from 0: rank 2 in a group of 10 reads 3/10.
    setText(result, "lblRank", fmt::format("{} {}/{}", textOf("rank"), clampedSum(rank, 1), groupSize));

    const int league = store().getInt(key::kLeague);
    std::string names = textOf(leagueName(league));
    if (verdict == kPromoted) {
        // Promotion stops at the top league: a player already there keeps it, and the text names
        // the same league on both sides of the arrow.
        const int next = std::min(clampedSum(league, 1), kTopLeague);
        store().setInt(key::kLeague, next);
        names = fmt::format("{} -> {}", names, textOf(leagueName(next)));
    }
    setText(result, "lblLeague", names);
}

} // namespace zorp
