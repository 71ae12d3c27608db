// The card that opens a stage: its title, underlined by a shot from a spinning gun.

#include "game/core/GameManager.h"
#include "game/core/LanguageManager.h"
#include "game/hud/DrawingOrder.h"
#include "game/hud/HudLayer.h"
#include "game/hud/Screen.h"
#include "game/hud/dormant/StageNumbers.h"
#include "game/stage/HelloWorld.h"

namespace zorp {
namespace {

constexpr std::string_view kCard = "stageTitle";
constexpr Color kChalk = Color::grey(235);
/// Above the middle of the window, so that the words stay on the console's screen.
constexpr float kUnderlineY = 100;
constexpr float kSpinSeconds = 0.5f;
constexpr float kRecoilSeconds = 0.1f;
constexpr float kHoldSeconds = 2;
constexpr float kFadeSeconds = 1;

struct Caption {
    std::string title;
    std::string subtitle;
};

// Numbers from 0 up are ordinary stages, split by quotient and remainder and shown counting from
// 1. If a chapter had 10 stages, 23 would give chapter 2 and stage 3, shown as "3-4". Lessons have
// a range of their own, tested second, and whatever is left is either the name-typing stage or the
// lobby, with an empty subtitle.
Caption captionOf(int number) {
    if (number >= 0) {
        const int chapter = number / GameManager::kStagesPerChapter;
        const int stage = number % GameManager::kStagesPerChapter;
        return {textOf(numbered(GameManager::isBoss(chapter, stage) ? "bossTitle" : "stageTitle", chapter)),
                fmt::format("{} {}-{}", textOf("stage"), chapter + 1, stage + 1)};
    }
    if (number >= stageNumber::kFirstLesson && number <= stageNumber::kLastLesson) {
        const int lesson = number - stageNumber::kFirstLesson;
        return {textOf(numbered("tutorialTitle", lesson)),
                number == stageNumber::kLastLesson ? textOf("theLastLesson")
                                                   : fmt::format("{} {}", textOf("lesson"), lesson + 1)};
    }
    return {textOf(number == stageNumber::kTypeYourName ? "stageTypeYourName" : "stageLobby"), ""};
}

Label* addLine(Node* card, std::string_view text, float size, float y) {
    auto* label = card->add<Label>(text, GameManager::getFont(FontKind::Language), size);
    label->setTextColor(kChalk);
    label->setY(kUnderlineY + y);
    return label;
}

} // namespace

// Dropping the old card and its update first lets the title be shown again while an earlier one is
// still up.
void HudLayer::showStageTitle() {
    removeChild(kCard);
    unschedule(&HudLayer::stageTitleLineUpdate);
    Node* card = addChild(make<Node>(), hudOrder::kOverConsole);
    card->setName(kCard);
    card->setPosition(designArea().centre());

    auto* iris = card->add<Sprite>("whiteBigCircle.png");
    iris->setColor(kBlack);
    iris->setFilter(Filter::Smooth);
    iris->setScale(5);
    iris->runAction(scaleTo(kSpinSeconds, 15));

    const int number = game().getWorld()->m_stageNumber;
    const Caption caption = captionOf(number);
    // The title's width becomes the full length of the underline. It has to be known before the
    // gun is placed and before whiteGunFired reads it.
    m_titleUnderlineTarget = addLine(card, caption.title, 50, 36)->width();
    addLine(card, caption.subtitle, 30, -30);
    if (number == stageNumber::kTypeYourName)
        showTyping();

    m_titleGun = card->add<Sprite>("whiteGun.png");
    // Half the title and half the gun to the left of centre, then 10 more. With a title 200 wide
    // and a gun 40 wide, x is -130, while the underline starts at -100.
    m_titleGun->setPosition({-(m_titleUnderlineTarget + m_titleGun->width()) / 2 - 10, kUnderlineY - 10});
    m_titleGun->runAction(sequence(rotateBy(kSpinSeconds, 360), call([this] { whiteGunFired(); }),
                                   rotateBy(kRecoilSeconds, -25), rotateBy(kRecoilSeconds, 25)));

    // The parts wait 0.5 + 0.2 + 2 = 2.7 s and then fade for 1 s. The underline is added only when
    // the gun fires, so it misses this loop and copies the gun's opacity instead.
    for (Node* part : card->children())
        part->runAction(
            sequence(delay(kSpinSeconds + 2 * kRecoilSeconds + kHoldSeconds), fadeOut(kFadeSeconds)));
}

void HudLayer::whiteGunFired() {
    Node* card = child(kCard);
    if (!card)
        return;
    m_titleUnderline = card->add<DrawNode>();
    m_titleUnderline->setPosition({-m_titleUnderlineTarget / 2, kUnderlineY});
    m_titleUnderlineWidth = 0;
    schedule(&HudLayer::stageTitleLineUpdate);
}

void HudLayer::stageTitleLineUpdate(float dt) {
    // A gun faded to 0 marks the end of the card, so the update removes the card and stops itself.
    if (!m_titleGun || !m_titleUnderline || m_titleGun->opacity() == 0) {
        removeChild(kCard);
        return unschedule(&HudLayer::stageTitleLineUpdate);
    }
    // Grows by twice the full length per second, so it is complete after half a second whatever
    // the title. At a width of 200 and a dt of 0.1, each call adds 40 until the minimum stops it
    // at 200.
    m_titleUnderlineWidth =
        std::min(m_titleUnderlineWidth + 2 * m_titleUnderlineTarget * dt, m_titleUnderlineTarget);
    m_titleUnderline->clear();
    m_titleUnderline->drawSegment({}, {m_titleUnderlineWidth, 0}, 4, kChalk);
    m_titleUnderline->setOpacity(m_titleGun->opacity());
}

} // namespace zorp
