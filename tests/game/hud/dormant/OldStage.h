#pragma once

#include "game/hud/HudTest.h"

namespace zorp {

/// An empty room, on whose HUD a test calls up what is left of the stage-based game.
class OldStage : public HudTest {
protected:
    void SetUp() override { start(); }

    static std::vector<Sprite*> showing(std::string_view picture) {
        auto sprites = findAll<Sprite>();
        std::erase_if(sprites, [picture](const Sprite* sprite) { return sprite->picture().name != picture; });
        return sprites;
    }
};

} // namespace zorp
