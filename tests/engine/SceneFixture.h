#pragma once

#include "engine/Engine.h"
#include "engine/Runtime.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>

namespace engine {

/// The engine with an empty asset folder and one running scene.
class SceneFixture : public testing::Test {
protected:
    /// What every frame gives the schedules, whatever the display does.
    static constexpr double kStep = 0.02;

    SceneFixture() {
        director().replaceScene(scene);
        director().settle();
    }

    void frames(int count) {
        for (int i = 0; i < count; ++i)
            runtime.step();
    }

    TempFolder assets;
    TempFolder saves;
    Runtime runtime{{.assetFolders = {assets.path()}, .saveFolder = saves.path(), .frameSize = {750, 1334}}};
    Scene* scene = make<Scene>();
};

} // namespace engine
