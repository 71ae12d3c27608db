#pragma once

#include "game/core/GameManager.h"
#include "support/GameTest.h"

namespace zorp {

/// The launched game with a scene that holds nothing but what the test adds.
class EmptyStage : public GameTest {
protected:
    void SetUp() override {
        launch();
        director().replaceScene(make<Scene>());
        director().settle();
    }
    static Scene& scene() { return *director().runningScene(); }
};

} // namespace zorp
