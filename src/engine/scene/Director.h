#pragma once

#include "engine/scene/Layer.h"
#include "engine/scene/Ticker.h"

#include <optional>
#include <string>

namespace engine {

/// Which side of the design area is fitted to the window; the other shows as much as there is room for.
enum class Fit { Width, Height };

/// Runs one scene at a time, in fixed steps.
class Director {
public:
    /// The window's size in pixels.
    explicit Director(Size frameSize);
    ~Director();

    Size frameSize() const { return m_frameSize; }
    /// The window has taken another size; a new design resolution follows.
    void setFrameSize(Size frameSize) { m_frameSize = frameSize; }
    /// The first call shows the scene from its origin. A later one, for a window of a new shape, keeps the
    /// middle of the view where it was, so that what the scenes placed stays in the middle of the window.
    void setDesignResolution(Size design, Fit fit);
    /// What the window shows, in design points.
    Size winSize() const { return m_winSize; }
    /// Where that lies in the scene.
    Rect visibleRect() const { return {m_visibleOrigin, m_winSize}; }
    /// Fills what is left over when the window is resized to another shape.
    Color marginColor() const { return m_marginColor; }
    void setMarginColor(Color color) { m_marginColor = color; }

    /// Takes effect between frames, or at the darkest point of a fade through black. The old scene gets no
    /// more time and no more input from the moment of the call.
    void replaceScene(Scene* scene, float fadeSeconds = 0);
    Scene* runningScene() const { return m_scene; }
    bool isChangingScene() const { return m_nextScene != nullptr; }

    /// A node of the host's, above every scene. While there is one, the scene gets no new touches or key
    /// presses.
    void setOverlay(Node* overlay);
    Node* overlay() const { return m_overlay; }

    float frameInterval() const { return m_frameInterval; }
    void setFrameInterval(float seconds) { m_frameInterval = seconds; }
    float timeScale() const { return m_timeScale; }
    void setTimeScale(float scale) { m_timeScale = scale; }

    /// While stopped, the main loop neither steps nor draws.
    void stopFrames() { m_framesStopped = true; }
    void startFrames() { m_framesStopped = false; }
    bool framesStopped() const { return m_framesStopped; }

    /// Asks the main loop to end the program with that status. A reason is for the player, who is told it as
    /// a refusal to start is told.
    void quit(int status = 0, std::string reason = {}) {
        m_exitStatus = status;
        m_exitReason = std::move(reason);
    }
    std::optional<int> exitStatus() const { return m_exitStatus; }
    /// Empty when the program ends as the player asked, or with nothing to explain.
    const std::string& exitReason() const { return m_exitReason; }

    /// One frame of the simulation: actions, then schedules, then the change of scene and the freeing of
    /// nodes.
    void step();
    /// Makes a replacement that is due. Only between frames.
    void settle();
    void draw(Canvas& canvas);

    Ticker& ticker() { return m_ticker; }

private:
    float darkness() const;

    Size m_frameSize;
    Size m_winSize;
    Vec2 m_visibleOrigin;
    bool m_isFitted = false;
    Color m_marginColor = kBlack;
    float m_frameInterval = 0.02f;
    float m_timeScale = 1;
    bool m_framesStopped = false;
    std::optional<int> m_exitStatus;
    std::string m_exitReason;

    Ticker m_ticker;
    Ref<Scene> m_scene;
    Ref<Scene> m_nextScene;
    Ref<Node> m_overlay;
    int m_fadeFrames = 0;
    int m_fadeFrame = 0;
};

Director& director();

} // namespace engine
