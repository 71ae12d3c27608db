// Plays the scripts of the language sheet, one line for each press of A.

#include "game/core/GameManager.h"
#include "game/core/LanguageManager.h"
#include "game/core/Progress.h"
#include "game/hud/DrawingOrder.h"
#include "game/hud/HudLayer.h"
#include "game/stage/HelloWorld.h"
#include "game/town/Speech.h"

namespace zorp {
namespace {

constexpr Size kBarSize{750, 100};
constexpr Vec2 kBarSlide{0, 80};

// Builds a key from its numbers and looks it up. The callers take an empty result as the end of a
// script, so the lines of a script must be numbered without gaps.
template <class... Numbers>
std::string scriptLine(fmt::format_string<Numbers&...> key, Numbers... numbers) {
    return languages().findText(fmt::format(key, numbers...));
}

// Whether the speaker named in a line is passed on to the talk box, or left blank for the
// character already talking.
enum class Cast { Anybody, CurrentCharacter };

// Shows nothing when the line does not parse as speech.
void say(std::string_view scriptLine, Cast cast) {
    if (const auto line = parseLine(scriptLine))
        game().getWorld()->showTalkText(line->text, line->byHero ? TalkSpeaker::Hero : TalkSpeaker::Npc,
                                        cast == Cast::Anybody ? line->speaker : "");
}

Sprite* slideInBar(Node* hud, Vec2 from, Vec2 slide) {
    Sprite* bar = hud->addChild(make<Sprite>("whiteRect.png"), hudOrder::kLetterbox);
    bar->setContentSize(kBarSize);
    bar->setColor(kBlack);
    bar->setPosition(from);
    bar->runAction(moveBy(0.6f, slide));
    return bar;
}

void addSkipHint(Node* bar) {
    Sprite* hint = bar->add<Sprite>("bSkipPressed.png");
    hint->setScale(4);
    const Vec2 half = hint->boundingBox().size().centre();
    hint->setPosition({bar->width() - half.x - 60, bar->height() / 2 + half.y + 4});
    GameManager::runAnimation(hint, "bSkip", true);
}

/// The number of the event's last line that someone says, -1 when there is none.
int questionOf(int event) {
    int question = -1;
    for (int index = 0;; ++index) {
        const std::string line = scriptLine("event{}_{}", event, index);
        if (line.empty())
            return question;
        if (parseLine(line))
            question = index;
    }
}

} // namespace

void HudLayer::showEvent(int eventIndex, bool isQuest) {
    m_eventId = eventIndex;
    m_eventFlag = isQuest;
    // Lets the first line appear at the next tick, without a press.
    m_nextTalkReady = true;
    m_talkIndex = 0;
    m_eventState = EventState::Lines;
    schedule(&HudLayer::onEvent);
    showBlackTopAndBottom();
}

// Runs at every tick, but does something only when a new line has been asked for.
void HudLayer::onEvent(float) {
    if (!takeTalkRequest())
        return;
    switch (m_eventState) {
    case EventState::Lines: playEventLine(); break;
    case EventState::Options: askForAnswer(); break;
    case EventState::Branch: playBranchLine(); break;
    }
    ++m_talkIndex;
}

bool HudLayer::takeTalkRequest() {
    // Reading the flag also clears it, so one request moves the talk on by one step, however many
    // ticks follow.
    if (!std::exchange(m_nextTalkReady, false))
        return false;
    removeAnswerBox();
    return true;
}

// Several calls before the next tick count as one request.
void HudLayer::readyToShowNextTalk() {
    m_nextTalkReady = true;
}

// A line that exists is said. After the last one, the event asks for an answer if it has a first
// option, and ends if it has none.
void HudLayer::playEventLine() {
    if (const std::string line = scriptLine("event{}_{}", m_eventId, m_talkIndex); !line.empty())
        say(line, Cast::Anybody);
    else if (!scriptLine("event{}_option_0", m_eventId).empty())
        askForAnswer();
    else
        endEvent();
}

void HudLayer::askForAnswer() {
    // B skips the lines up to the answers, but not the question that they answer.
    if (const int question = questionOf(m_eventId); m_talkIndex <= question) {
        m_talkIndex = question;
        say(scriptLine("event{}_{}", m_eventId, question), Cast::Anybody);
        HelloWorld* world = game().getWorld();
        // Puts the type index at the end of the question's text, so this has to come after the
        // text is set.
        world->m_talkTypeIndex = static_cast<int>(world->m_talkText.size());
    }

    m_eventState = EventState::Options;
    m_talkIndex = 0;
    showOptions(scriptLine("event{}_option_0", m_eventId), scriptLine("event{}_option_1", m_eventId));
}

// Plays the lines that follow the chosen answer. A line tagged "system>" is a command and is not
// said; if it names an ending, that ending starts.
void HudLayer::playBranchLine() {
    const std::string line = scriptLine("event{}_choose_{}_{}", m_eventId, m_chosenOption, m_talkIndex);
    if (line.empty())
        return endEvent();
    const auto command = textTagged(line, "system>");
    if (!command)
        say(line, Cast::CurrentCharacter);
    else if (const auto ending = endingNamedIn(*command))
        showEnding(*ending);
}

void HudLayer::showQuestComplete(int eventIndex) {
    m_questCompleteId = eventIndex;
    m_nextTalkReady = true;
    m_talkIndex = 0;

    HelloWorld* world = game().getWorld();
    world->m_eventRunning = true;
    // The reward is claimed before the first line, so it does not depend on the talk being read to
    // its end.
    world->claimQuestReward();
    world->onQuestComplete();

    schedule(&HudLayer::onQuestCompleteEvent);
    showBlackTopAndBottom();
}

// The first missing line ends the event; with no lines at all, that is the first tick.
void HudLayer::onQuestCompleteEvent(float) {
    if (!takeTalkRequest())
        return;
    if (const std::string line = scriptLine("event{}_after_{}", m_questCompleteId, m_talkIndex); line.empty())
        endEvent();
    else
        say(line, Cast::CurrentCharacter);
    ++m_talkIndex;
}

void HudLayer::showSingleNPCMessage(std::string_view text) {
    HelloWorld* world = game().getWorld();
    // The message is already on show, and the next request closes it. A flag left set would close
    // it at the next tick.
    m_nextTalkReady = false;
    world->m_eventRunning = true;
    m_talkIndex = 0;
    schedule(&HudLayer::onDisposableMessageEvent);
    world->showTalkText(text, TalkSpeaker::Npc, "");
    showBlackTopAndBottom();
}

void HudLayer::onDisposableMessageEvent(float) {
    if (takeTalkRequest())
        endEvent();
}

// Shared by all three kinds of talk, so it stops each of their ticks without asking which one was
// running.
void HudLayer::endEvent() {
    unschedule(&HudLayer::onEvent);
    unschedule(&HudLayer::onDisposableMessageEvent);
    unschedule(&HudLayer::onQuestCompleteEvent);
    hideBlackTopAndBottom();
    game().getWorld()->endEvent();
    m_eventFlag = false;
    removeAnswerBox();
}

void HudLayer::showBlackTopAndBottom() {
    const Vec2 consoleTop{designArea().centre().x, designArea().top()};
    // The slide of 80 brings the top bar to rest 57 below the top of the console, and the bottom
    // bar 684 below it.
    m_letterboxTop = slideInBar(this, consoleTop + Vec2{0, 23}, -kBarSlide);
    m_letterboxBottom = slideInBar(this, consoleTop - Vec2{0, 764}, kBarSlide);
    if (m_eventId != story::kDragon)
        addSkipHint(m_letterboxBottom);
    hideBtns();
}

// The null check makes a second call do nothing.
void HudLayer::hideBlackTopAndBottom() {
    if (!m_letterboxTop)
        return;
    m_letterboxTop->runAction(sequence(moveBy(1, kBarSlide), removeSelf()));
    m_letterboxBottom->runAction(sequence(moveBy(1, -kBarSlide), removeSelf()));
    // The bars take another second to leave and then remove themselves. Dropping the pointers now
    // lets a new talk bring in its own bars meanwhile.
    m_letterboxTop = m_letterboxBottom = nullptr;
    showBtns();
}

} // namespace zorp
