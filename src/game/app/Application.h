#pragma once

#include "engine/App.h"
#include "game/core/Settings.h"

namespace zorp {

/// Zorp Vale, for a host to launch. The engine's services must outlive it.
class Application : public engine::App {
public:
    explicit Application(Settings settings);
    ~Application() override;

    engine::WindowRequest windowRequest() const override;
    bool onLaunch() override;
    void onBackground() override;
    void onForeground() override;
    void onResize() override;

private:
    Settings m_settings;
};

} // namespace zorp
