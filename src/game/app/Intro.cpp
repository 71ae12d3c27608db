#include "game/app/Intro.h"

#include "game/stage/HelloWorld.h"

namespace zorp {
namespace {

/// What the opening needs on its first frames, decoded while the logo shows. A name that the opening no
/// longer uses costs only its decoding.
constexpr std::string_view kOpeningPictures[] = {"gameboy_ui.png",
                                                 "title_bi.png",
                                                 "pureWhiteRect.png",
                                                 "4direction_pad.png",
                                                 "btnA.png",
                                                 "btnB.png",
                                                 "btnStart.png",
                                                 "btnStartDown.png",
                                                 "tiles_dragonSleep.png",
                                                 "surroundShade.png",
                                                 "res/258_gray_rect.png"};

} // namespace

bool Intro::init() {
    constexpr float kEase = 1.5f;
    log::info("Intro about to init");
    pictures().preload(kOpeningPictures);
    const Vec2 centre = contentSize().centre();

    // The logo shows once, so its pictures go with this scene instead of being kept with the others.
    auto* face = add<Sprite>(pictures().take("studioQelMouthEmpty.png"));
    face->setPosition(centre);
    face->setScale(0.5f);

    auto* eyes = face->add<Sprite>(pictures().take("studioQelEyes.png"));
    eyes->setAnchor({0, 0});
    eyes->setPosition({364, 191});
    eyes->runAction(sequence(delay(0.5f), moveBy(0.7f, {0, 10}).easeInOut(kEase), delay(0.1f),
                             moveBy(1, {0, -10}).easeInOut(kEase)));

    auto* mouth = face->add<Sprite>(pictures().take("studioQelMouth.png"));
    mouth->setAnchor({0.5f, 0});
    mouth->setPosition({407, 141});
    mouth->runAction(sequence(delay(0.5f), scaleTo(0.7f, 1.2f).easeInOut(kEase), delay(0.15f),
                              scaleTo(1, 1).easeInOut(kEase)));

    auto* veil = add<Sprite>(pictures().take("258_gray_rect.png"));
    veil->setPosition(centre);
    veil->setScale(100);
    veil->runAction(sequence(fadeOut(0.5f), delay(1.5f), fadeIn(0.5f), call(goToNextScene)));

    log::info("Intro init done");
    return true;
}

void Intro::goToNextScene() {
    director().replaceScene(HelloWorld::scene(GameMode::Opening, false), 1);
}

} // namespace zorp
