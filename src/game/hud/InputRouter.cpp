/*
 * Turns A, B, arrow, start and select presses into HUD actions, choosing what a press means from
 * the state of the game. A running event is served before the front screen of the popup stack, and
 * what a screen does with A and the arrows comes from its ScreenKind. Start and select open the
 * menu or the bag only while isFreeForAScreen holds. The talk methods at the end move m_eventState
 * from Lines through Options to Branch.
 */
#include "game/arena/Colosseum.h"
#include "game/core/GameManager.h"
#include "game/core/LanguageManager.h"
#include "game/core/Progress.h"
#include "game/hud/ScreenKinds.h"
#include "game/stage/HelloWorld.h"

namespace zorp {
namespace {

constexpr int kAnswerA = 0;
constexpr int kAnswerB = 1;

void clickIfAnythingListens(const HudLayer& hud) {
    if (!hud.m_popupStack.empty() || game().getWorld()->m_eventRunning)
        playSound(SoundId::Select);
}

} // namespace

bool HudLayer::isHeroEngaged() const {
    return m_isBusy || m_inputLocked || game().getWorld()->m_eventRunning;
}

bool HudLayer::isFreeForAScreen() const {
    return game().m_gameMode == GameMode::Play && m_popupStack.empty() && !isHeroEngaged();
}

// Null means that the HUD keeps A and B. During a run the arena gets them while no screen is in
// front, or only its own result popup.
Colosseum* HudLayer::arenaInCharge() const {
    const HelloWorld* world = game().getWorld();
    Colosseum* arena = world->m_gameMode == GameMode::Arena ? world->m_colosseum.get() : nullptr;
    // The menu and the bag can be tapped open during a run, and must still be worked and closed.
    const Node* screen = frontScreen();
    return arena && (!screen || screen == arena->m_resultPopup) ? arena : nullptr;
}

void HudLayer::onAPress() {
    clickIfAnythingListens(*this);
    if (m_isEvolving || m_isBusy)
        return;
    refreshExp();

    const HelloWorld* world = game().getWorld();
    if (world->m_gameMode == GameMode::Opening)
        return skipIntro();
    if (world->m_eventRunning)
        return advanceTalk();

    const Node* screen = frontScreen();
    if (!screen)
        return;
    const ScreenKind& kind = kindOf(*this, screen);
    // A screen with its own A handler takes the press whole; the selected entry is tried only when
    // there is none.
    if (kind.pressA)
        kind.pressA(*this);
    else if (Node* entry = kind.selectedEntry(*this))
        kind.select(*this, entry);
}

void HudLayer::onBPress() {
    clickIfAnythingListens(*this);
    if (game().m_nextGameMode == GameMode::Title || m_isEvolving)
        return;
    refreshExp();
    if (m_isBusy)
        return;

    HelloWorld* world = game().getWorld();
    if (world->m_eventRunning && m_letterboxTop)
        return skipEvent();

    const Node* screen = frontScreen();
    if (screen && screen == m_deadPopup)
        return onReviveByVideo();
    // An indicator on top keeps B from closing the screen that lies under it.
    if (!screen || m_currentPopup == m_indicatorPopup)
        return;
    if (kindOf(*this, screen).screen == &HudLayer::m_inventoryPopup)
        world->updatePlayerStat();
    closePopup();
}

void HudLayer::onArrowPress(Direction direction) {
    if (!m_arrowReleased || m_isEvolving || m_indicatorPopup)
        return;
    // A held arrow moves one step, since the flag comes back only on release. It is used up even
    // with no screen open, so an arrow held while a screen opens does not move its cursor.
    m_arrowReleased = false;
    if (m_popupStack.empty())
        return;
    playSound(SoundId::Select);

    const ScreenKind& kind = kindOf(*this, m_currentPopup);
    Node* entry = kind.selectedEntry(*this);
    if (!entry || !kind.follows(direction))
        return;
    if (Node* neighbour = game().findNeighbour(entry, direction))
        kind.select(*this, neighbour);
}

void HudLayer::onStartClick() {
    if (m_inputLocked)
        return;
    playSound(SoundId::PowerUp);
    if (isFreeForAScreen())
        return showMenus();

    HelloWorld* world = game().getWorld();
    if (game().m_gameMode != GameMode::Title || world->m_eventRunning)
        return;
    // Marks the title as leaving: another start click returns above while the prompt blinks for
    // its one second.
    world->m_eventRunning = true;
    game().m_nextGameMode = GameMode::Play;
    Node* prompt = need("lblPressStart");
    prompt->stopAllActions();
    prompt->setOpacity(kOpaque);
    prompt->runAction(sequence(blink(1, 4), call([this] { showBIAndReplaceScene(); })));
}

void HudLayer::onSelectClick() {
    if (m_inputLocked)
        return;
    if (isFreeForAScreen())
        showInventory();
    else if (m_alchyShopPopup && m_alchyShopPopup == m_currentPopup)
        cancelCombination();
}

void HudLayer::skipIntro() {
    if (!m_introPopup || m_introPopup->need<LoadingBar>("pbLoading")->percent() < 100)
        return;
    stopAllActions();
    showBIAndReplaceScene();
}

void HudLayer::advanceTalk() {
    HelloWorld* world = game().getWorld();
    if (m_eventState == EventState::Options) {
        chooseAnswer(kAnswerA, [this] { readyToShowNextTalk(); });
        world->setQuest();
    } else if (world->m_talkBox && !world->m_talkBox->child("aPress")) {
        // The first press moves the typing position to the end of the line; once the box has its
        // aPress child, a press asks for the next line.
        world->m_talkTypeIndex = static_cast<int>(world->m_talkText.size());
    } else {
        m_nextTalkReady = true;
    }
}

void HudLayer::skipEvent() {
    if (m_eventId == story::kDragon)
        return;
    if (m_eventState == EventState::Options) {
        // A and B are dropped while this is set, until the callback clears it.
        m_isBusy = true;
        chooseAnswer(kAnswerB, [this] {
            m_isBusy = false;
            readyToShowNextTalk();
        });
    } else if (m_eventState == EventState::Lines &&
               !languages().findText(fmt::format("event{}_option_0", m_eventId)).empty()) {
        // B does not end an event that still has a question, but jumps to it: event 7 has one if
        // event7_option_0 has text.
        m_eventState = EventState::Options;
        m_nextTalkReady = true;
        onEvent(0);
    } else {
        endEvent();
    }
}

// Leaving the Options state first keeps a further press from answering twice. Without a box for
// the option, then runs before this returns; otherwise it runs after one second, just behind the
// 0.8 second blink.
void HudLayer::chooseAnswer(int option, std::function<void()> then) {
    m_talkIndex = 0;
    m_eventState = EventState::Branch;
    m_chosenOption = option;
    Node* answer = m_talkBox ? m_talkBox->childByTag(option) : nullptr;
    if (!answer)
        return then();
    // The wait belongs to the answer box: a player who presses on ends both, and so misses no line.
    answer->runAction(blink(0.8f, 4));
    answer->runAction(sequence(delay(1), call(std::move(then))));
}

} // namespace zorp
