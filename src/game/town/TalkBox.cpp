// The box over a speaker's head, typed out letter by letter.

#include "engine/text/Utf8.h"
#include "game/core/GameManager.h"
#include "game/core/LanguageManager.h"
#include "game/hud/HudLayer.h"
#include "game/stage/HelloWorld.h"
#include "game/town/Speech.h"

namespace zorp {
namespace {

constexpr int kTalkBoxOrder = 100;
constexpr float kLongestLine = 90;
constexpr float kYellScale = 1.4f;
constexpr Color kCharacterTint = Color::grey(188);
constexpr Vec2 kAboveHero{0, 10};
constexpr Vec2 kTailOffset{0, 2};
constexpr std::string_view kHint = "aPress";

// Without a character the box goes to a fixed spot near the origin instead of failing.
Vec2 aboveHead(const Node* character) {
    constexpr float kGap = 5;
    return character ? Vec2{character->x(), character->boundingBox().top() + kGap} : Vec2{0, kGap};
}

/// The console's window between the two black bars, less room for the tail and the hint; while an event's
/// answers are up, only the part above them.
Rect readableArea(const Node* answers) {
    const Rect between{designArea().centre() + Vec2{-339, 73}, Size{678, 481}};
    if (!answers)
        return between;
    constexpr float kRoomBelow = 60;
    // The answers raise the lower edge and leave the top where it was. With the design centre at
    // height 0, the window runs from 73 to 554; answers whose top is at 200 move the bottom to 260
    // and leave a height of 294.
    const float bottom = answers->screenBox().top() + kRoomBelow;
    return {between.x, bottom, between.width, between.top() - bottom};
}

/// The shortest move that takes a box into an area.
Vec2 pushInto(const Rect& box, const Rect& area) {
    // A side that already lies inside adds 0. A box from 80 to 120 in an area from 0 to 100 gives
    // 0 + (100 - 120), a push of -20.
    return {std::max(area.left() - box.left(), 0.f) + std::min(area.right() - box.right(), 0.f),
            std::max(area.bottom() - box.bottom(), 0.f) + std::min(area.top() - box.top(), 0.f)};
}

} // namespace

// Replaces the current box with one for this line. The steps build on each other: the box is
// placed, the yell marker cut, the size fitted to what is left, and the result pushed into view.
void HelloWorld::showTalkText(std::string_view text, TalkSpeaker speaker, std::string_view speakerName) {
    removeTalkBox();
    m_talkText = text;
    m_talkTypeIndex = 0;

    m_talkBox = addChild(makeBubble(), kTalkBoxOrder);
    m_talkBox->setAnchor({0.5f, 0});
    m_talkBoxTail = addChild(makeBubbleTail(), kTalkBoxOrder);
    m_talkBoxTail->setAnchor({0.5f, 1});
    m_talkLabel = m_talkBox->addChild(languages().getLocalizedLabel({}, kInk));
    placeTalkBox(speaker, speakerName);

    if (cutYell(m_talkText)) {
        GameManager::shakeIt(m_talkBox, 3, 10, 0.07f);
        // The scale is also the sign of a yell that eventUpdate looks for.
        m_talkBox->setScale(kYellScale);
    }
    fitTalkBoxToText();
    keepTalkBoxInView();
    schedule(&HelloWorld::talkBoxUpdate);

    const HudLayer* hud = game().getHudLayer();
    // Comes last, because a cue may move the box and the tail along with a character.
    stageLine(hud->m_eventId, hud->m_talkIndex);
}

void HelloWorld::placeTalkBox(TalkSpeaker speaker, std::string_view speakerName) {
    Vec2 place;
    if (speaker == TalkSpeaker::Hero) {
        place = m_player->position() + kAboveHero;
        m_talkFollowTarget = m_player.get();
    } else if (speaker == TalkSpeaker::Npc) {
        // An unnamed speaker is the character whom the hero is talking to; a named one is looked
        // up and may be missing.
        EnemyBase* character = speakerName.empty() ? m_currentNpc.get() : getNPC(speakerName);
        place = aboveHead(character);
        if (character && !speakerName.empty())
            m_talkFollowTarget = character;
        m_talkBox->setColor(kCharacterTint);
        m_talkBoxTail->setColor(kCharacterTint);
        m_talkLabel->setTextColor(kBlack);
    }
    moveTalkBoxTo(place);
}

void HelloWorld::moveTalkBoxTo(Vec2 place) {
    m_talkBox->setPosition(place);
    m_talkBoxTail->setPosition(place + kTailOffset);
    // The new place contains no push, so the old ones are forgotten; otherwise keepTalkBoxInView
    // would subtract a shift that is no longer there.
    m_talkBoxPush = m_talkTailPush = {};
}

void HelloWorld::fitTalkBoxToText() {
    // A second label holds the whole text for measuring, as the visible one is still empty at this
    // point.
    m_talkMeasureLabel = languages().getLocalizedLabel(m_talkText, {178, 78, 78});
    m_talkBox->setContentSize(wrapForBubble(m_talkMeasureLabel, kLongestLine));

    // The typed label has the whole line's size from the start, so its letters stay where they appear.
    m_talkLabel->setArea({std::ceil(m_talkMeasureLabel->width()) + 1, m_talkMeasureLabel->height()});
    // Left alignment keeps a half-typed line from sliding as it grows.
    m_talkLabel->setAlignment(Align::Left);
    for (Label* label : {m_talkLabel.get(), m_talkMeasureLabel.get()})
        label->setPosition(m_talkBox->contentSize().centre());
}

// Speakers walk and the camera drifts, so last frame's push is taken back and worked out anew.
void HelloWorld::keepTalkBoxInView() {
    // If the last push was -20 and the node is at 30, it goes back to 50 and is measured there.
    // Should it now need -15, it ends at 35. Without the first step the pushes would add up from
    // frame to frame.
    const auto push = [](Node* node, Vec2& lastPush, const auto& measure) {
        node->setPosition(node->position() - lastPush);
        lastPush = measure(node->boundingBox());
        node->setPosition(node->position() + lastPush);
    };
    // The readable area is given on the screen, while the box lives in the world's space, so the
    // area is converted before the two are compared.
    const Rect view = toScreen().inverse().apply(readableArea(game().getHudLayer()->m_talkBox));
    push(m_talkBox, m_talkBoxPush, [&](const Rect& box) { return pushInto(box, view); });

    constexpr float kCorner = 3;
    // Uses the box after its push. The tail is kept within its sides, 3 units clear of the
    // corners, and takes over its vertical shift, so the two stay joined.
    const Rect edge = m_talkBox->boundingBox().inset(kCorner, 0);
    push(m_talkBoxTail, m_talkTailPush, [&](const Rect& tail) {
        return Vec2{pushInto(tail, edge).x, m_talkBoxPush.y};
    });
}

void HelloWorld::talkBoxUpdate(float) {
    keepTalkBoxInView();
    if (m_talkTypeIndex < std::ssize(m_talkText)) {
        // The index counts bytes, so a cut can fall inside a character; wellFormedUtf8 is there
        // for that case. The first call shows no text, as the index goes up after its use.
        m_talkLabel->setText(wellFormedUtf8(std::string_view(m_talkText).substr(0, m_talkTypeIndex++)));
    } else if (!m_talkBox->child(kHint)) {
        // The hint marks a finished line. It is added once, since the lookup by name finds it on
        // later calls.
        Sprite* hint = m_talkBox->add<Sprite>("aPressed.png");
        hint->setName(kHint);
        hint->setPosition({m_talkBox->width() - 5, -5});
        GameManager::runAnimation(hint, "aPressAni", true);
        m_talkLabel->setText(m_talkText);
    }
}

void HelloWorld::eventUpdate(float) {
    m_player->updateWeaponPosition();
    if (!m_talkFollowTarget || !m_talkBox)
        return;

    const bool yelling = m_talkBox->scale() != 1;
    m_talkBoxTail->setScale(m_talkBox->scale());
    // A yelling box keeps its own position, less the push, because following the speaker would
    // overwrite the shake.
    moveTalkBoxTo(yelling ? m_talkBox->position() - m_talkBoxPush
                          : m_talkFollowTarget->position() + kAboveHero);
    keepTalkBoxInView();
}

void HelloWorld::eventDone() {
    // Ends just the following; the typing runs on until removeTalkBox.
    unschedule(&HelloWorld::eventUpdate);
}

void HelloWorld::removeTalkBox() {
    // The update is stopped first, as it uses the box without a null check. A null m_talkBox means
    // that none is up, so a second call does no harm.
    unschedule(&HelloWorld::talkBoxUpdate);
    if (!m_talkBox)
        return;
    m_talkBox->removeFromParent();
    m_talkBoxTail->removeFromParent();
    m_talkBox = nullptr;
}

} // namespace zorp
