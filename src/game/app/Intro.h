#pragma once

#include "game/core/Types.h"

namespace zorp {

/// The studio's logo: the first thing on the screen.
class Intro : public ColorLayer {
public:
    static Intro* create() { return makeAndInit<Intro>(); }
    bool init();
    static void goToNextScene();

    // The logo has no variants, no game and no camera.
    void setIntro(int) {}
    void updateGame(float) {}
    void setViewPointCenter(Vec2) {}
};

} // namespace zorp
