#include "engine/text/Utf8.h"
#include "game/arena/ServerManager.h"
#include "game/core/GameManager.h"
#include "game/core/LanguageManager.h"
#include "game/hud/HudLayer.h"
#include "game/hud/Screen.h"
#include "game/stage/HelloWorld.h"

namespace zorp {
namespace {

constexpr float kPointerRise = 37.82f;
constexpr float kBlinkSeconds = 1;

constexpr std::pair<std::string_view, ArenaButton> kButtons[] = {
    {"btnStart", ArenaButton::Start},       {"btnClose", ArenaButton::Close},
    {"btnGroup", ArenaButton::Group},       {"btnGlobal", ArenaButton::Global},
    {"btnQuestion", ArenaButton::Question},
};

void showWeapon(Node* row, int weaponIndex) {
    const HelloWorld* world = game().getWorld();
    if (const std::string weapon = world->getWeaponOfIndex(weaponIndex); !weapon.empty())
        row->need<Sprite>("sptIcon")->setPicture(world->getItemSpriteName(ItemType::Weapon, weapon));
}

/// The row's text shrinks to fit, but only so far: beyond that, the name loses its end.
std::string nameThatFits(std::string name, const Text& row) {
    constexpr float kSmallestScale = 0.68f;
    auto* ruler = make<Label>(name, row.font(), row.fontSize() * kSmallestScale);
    while (ruler->width() > row.width() && !name.empty()) {
        name.pop_back();
        name = wellFormedUtf8(name);
        ruler->setText(name + "...");
    }
    return ruler->text();
}

} // namespace

void HudLayer::showArena() {
    Node* panel = openScreen("Colosseum.csb", {.pausesWorld = true, .popsIn = true, .roped = false});
    panel->setName("arena");
    m_arenaPopup = panel;
    GameManager::makeItSiluk(panel->need("sptPointer"));
    startSelecting(panel->need("btnStart"));

    blankArenaPanel(panel);
    for (const auto& [name, button] : kButtons)
        panel->need<Button>(name)->onClick([this, pressed = button] { pressArenaButton(pressed); });

    m_arenaTopListReady = false;
    showIndicator();
    leagueClient().getArenaRank();
    schedule(&HudLayer::updateArenaPopup);
}

void HudLayer::blankArenaPanel(Node* panel) {
    for (int place = 0; place < kArenaRows; ++place)
        panel->need(numbered("imgDescription_", place))->setVisible(false);
    for (const char* name : {"lblNotRankedYet", "imgDescriptionYou"})
        panel->need(name)->setVisible(false);
    for (const char* name : {"sptGem", "lblGem", "lblRetry"})
        panel->need("btnStart")->need(name)->setVisible(false);
    setTextOf(panel, "lblChallenge", "please wait");
}

void HudLayer::takeScoreNotFound() {
    if (!std::exchange(m_arenaScoreNotFound, false))
        return;
    if (m_arenaPopup)
        setTextOf(m_arenaPopup, "lblChallenge", "challenge arena");
    hideIndicator();
}

void HudLayer::updateArenaPopup(float) {
    if (!m_arenaPopup)
        return unschedule(&HudLayer::updateArenaPopup);

    // The menu opens the panel during a run too, where nobody reads the mailbox.
    if (game().m_gameMode == GameMode::Arena)
        takeScoreNotFound();

    if (std::exchange(m_arenaTopListReady, false)) {
        showArenaTopList();
        askOwnArenaRank();
    }

    // A rank that comes before the list answers an earlier screen's question, and must not end the wait.
    const bool listShown = !m_arenaPopup->need("lblChallenge")->isVisible();
    if (std::exchange(m_arenaMyRankReady, false) && listShown) {
        showOwnArenaRank(std::to_string(m_arenaMyRank));
        unschedule(&HudLayer::updateArenaPopup);
    }
}

void HudLayer::showArenaTopList() {
    for (int place = 0; place < kArenaRows && place < std::ssize(m_arenaTopScores); ++place) {
        Node* row = m_arenaPopup->need(numbered("imgDescription_", place));
        row->setVisible(true);
        setText(row, "lblPlace", place + 1);
        showWeapon(row, m_arenaTopWeapons[place]);
        auto* entry = row->need<Text>("lblDescription");
        entry->setFont("arial");
        entry->setText(fmt::format("{} kill\n{}", m_arenaTopScores[place],
                                   nameThatFits(m_arenaTopNames[place], *entry)));
    }
    m_arenaPopup->need("lblChallenge")->setVisible(false);
}

void HudLayer::askOwnArenaRank() {
    // The place of the player's best today, and no rank at all for a score that the league does not have. The
    // panel keeps watching: once the server stores the score, it sends the list again.
    const ServerManager::TodaysScore mine = ServerManager::todaysScore();
    if (mine.waiting)
        showOwnArenaRank(textOf("not counted yet"));
    else if (mine.counted >= 0)
        leagueClient().getArenaMyRank(mine.counted);
    else
        showOwnArenaRank("N/A");
}

void HudLayer::showOwnArenaRank(std::string_view rank) {
    setText(m_arenaPopup, "lblYourRank", fmt::format("{}: {}", textOf("your rank"), rank));
    hideIndicator();
}

void HudLayer::pressArenaButton(ArenaButton button) {
    // Once the way into the arena has begun, a tap can no more turn back than a key can.
    if (m_isEvolving)
        return;
    switch (button) {
    case ArenaButton::Start: return onPlayArena();
    case ArenaButton::Close: return closeArenaPopup();
    case ArenaButton::Group: return showGroupRank();
    case ArenaButton::Global: return showTopRank();
    case ArenaButton::Question: return showArenaInfo();
    }
}

void HudLayer::onPlayArena() {
    m_isEvolving = true;
    m_arenaPopup->need("sptSelect")->runAction(blink(kBlinkSeconds, 4));
    // The wait is the HUD's own: the panel may close under it, and only the new scene lifts the lock.
    runAction(sequence(delay(kBlinkSeconds), call([this] { showBIAndReplaceScene(); })));
    game().m_nextGameMode = GameMode::Arena;
}

void HudLayer::closeArenaPopup() {
    closeScreen(m_arenaPopup);
}

void HudLayer::showGroupRank() {
    log::info("showGroupRank");
}

void HudLayer::showTopRank() {
    log::info("showTopRank");
    const Vec2 tab = m_arenaPopup->need("btnGlobal")->position();
    m_arenaPopup->need("sptPointer")->setPosition(tab + Vec2{0, kPointerRise});
}

} // namespace zorp
