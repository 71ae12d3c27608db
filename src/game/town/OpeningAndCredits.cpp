/*
 * Plays the opening story and the credits, both of which run on fixed times. Each hides the HUD,
 * builds its texts with their actions, sets m_nextGameMode and then leaves it to changeSceneAfter
 * to replace the scene. The opening also shows a loading screen, whose bar onLoading moves by the
 * clock in m_introTimer and not by any real work.
 */
#include "game/core/GameManager.h"
#include "game/core/LanguageManager.h"
#include "game/hud/DrawingOrder.h"
#include "game/hud/HudLayer.h"
#include "game/hud/Screen.h"

namespace zorp {
namespace {

constexpr float kOpeningSeconds = 48;
constexpr float kLoadingSeconds = 3;
// The last caption starts after 1 + 3 * 4 = 13 seconds and is gone at 16, which leaves 3 seconds
// of empty screen. More captions or a longer interval need a higher value here.
constexpr float kCreditsSeconds = 19;
constexpr int kCaptionCount = 5;
/// One caption fades in every this many seconds.
constexpr float kCaptionInterval = 3;
constexpr float kCaptionWidth = 680;
/// How far below the top of the console the captions stand.
constexpr float kCaptionDepth = 457;

std::string captionText(int caption) {
    const std::string key = numbered("credit", caption);
    // Captions 1 and 2 have a second line, kept under the same key with "_1" added.
    const bool hasTwoLines = caption == 1 || caption == 2;
    return hasTwoLines ? fmt::format("{}\n{}", textOf(key), textOf(key + "_1")) : textOf(key);
}

} // namespace

void HudLayer::showIntro() {
    m_hudRoot->setVisible(false);
    hideBtns();
    // The story scrolls up the console's screen, which is as wide as the design area.
    const Rect design = designArea();
    const float width = design.width;
    const Vec2 topMiddle{design.centre().x, design.top()};

    Sprite* dusk = addChild(make<Sprite>("icon_frame.png"), hudOrder::kOpening);
    dusk->setColor(kBlack);
    dusk->setScale(50);
    dusk->setOpacity(0);
    // The centre of a square as wide as the design area and hung from its top edge, which is the
    // stretch the story scrolls through.
    dusk->setPosition(topMiddle - Vec2{0, width / 2});
    dusk->runAction(sequence(delay(1), fadeTo(2, 150)));

    Label* tale = addChild(make<Label>(textOf("intro story desc"), languages().getLocalizedFont(), 30),
                           hudOrder::kOpening);
    tale->setArea({width - 150, 0});
    tale->setAlignment(Align::Left);
    tale->setAnchor({0.5f, 1});
    tale->setPosition(topMiddle - Vec2{0, width});
    // The text starts with its top a full width below the screen's top and would end with its
    // bottom at that top. With a width of 300 and a text 400 high it moves 700 in 50 seconds. The
    // scene changes at 48, when 28 are still to go. The height is read after setArea, since the
    // wrapping decides it.
    tale->runAction(moveBy(50, {0, tale->height() + width}));

    game().m_nextGameMode = GameMode::Title;
    changeSceneAfter(kOpeningSeconds);

    m_introPopup = openScreen("Intro.csb", {.roped = false});
    schedule(&HudLayer::onLoading);
}

void HudLayer::onLoading(float dt) {
    m_introTimer += dt;
    // A timer below zero holds the bar back until it has counted up to zero.
    if (m_introTimer < 0 || !m_introPopup)
        return;

    const int percent = truncated(m_introTimer * 100 / kLoadingSeconds);
    m_introPopup->need<LoadingBar>("pbLoading")->setPercent(static_cast<float>(percent));
    // 1.5 seconds give 50 percent. 100 is still shown as loading, and the prompt takes over once
    // the truncated value reaches 101, at about 3.03 seconds.
    if (percent <= 100) {
        setText(m_introPopup, "lblLoading", fmt::format("LOADING... {}%", percent));
    } else {
        unschedule(&HudLayer::onLoading);
        setText(m_introPopup, "lblLoading", "PRESS A TO CONTINUE")->runAction(forever(blink(1, 2)));
    }
}

void HudLayer::showCredit() {
    m_inputLocked = true;
    m_hudRoot->setVisible(false);
    hideBtns();
    for (int i = 0; i < kCaptionCount; ++i) {
        Text* caption =
            addChild(make<Text>(captionText(i), languages().getLocalizedFont(), 40), hudOrder::kCredits);
        caption->setArea({kCaptionWidth, 0});
        caption->setAlignment(Align::Centre);
        caption->setShadow();
        caption->setOutline(kBlack, 2);
        caption->setOpacity(0);
        caption->setPosition({designArea().centre().x, designArea().top() - kCaptionDepth});
        // Fading in, standing and fading out take 3 seconds together, the same as
        // kCaptionInterval, so one caption is gone just as the next begins. They share one
        // position and would overlap if these times grew alone.
        caption->runAction(
            sequence(delay(1 + kCaptionInterval * static_cast<float>(i)), fadeIn(1), delay(1), fadeOut(1)));
    }
    game().m_nextGameMode = GameMode::Play;
    changeSceneAfter(kCreditsSeconds);
}

void HudLayer::changeSceneAfter(float seconds) {
    runAction(sequence(delay(seconds), call([this] { showBIAndReplaceScene(); })));
}

} // namespace zorp
