/*
 * Holds the current scene, the pending one and a fade counted in frames. replaceScene() stops the
 * old scene at once but leaves it drawn; step() advances the count, and settle() swaps the scenes
 * once half the fade has passed. The darkness drawn over the scene follows from the same count, so
 * both agree.
 */
#include "engine/scene/Director.h"

#include "engine/draw/Canvas.h"

namespace engine {

Director::Director(Size frameSize) : m_frameSize(frameSize), m_winSize(frameSize) {}

Director::~Director() = default;

void Director::setDesignResolution(Size design, Fit fit) {
    const float aspect = m_frameSize.width / m_frameSize.height;
    const Vec2 middle = visibleRect().centre();
    m_winSize = fit == Fit::Width ? Size(design.width, std::round(design.width / aspect))
                                  : Size(std::round(design.height * aspect), design.height);
    // The old flag is false only on the first call, which leaves the origin alone. Later, a middle
    // at x 480 and a new width of 1200 give an origin of -120.
    if (std::exchange(m_isFitted, true))
        m_visibleOrigin = {std::round(middle.x - m_winSize.width / 2),
                           std::round(middle.y - m_winSize.height / 2)};
}

void Director::replaceScene(Scene* scene, float fadeSeconds) {
    if (m_scene)
        m_scene->setRunning(false);
    m_nextScene = scene;
    // One second at 0.02 s a frame makes 50 frames, with the swap at frame 25; no fade makes 0,
    // and the next settle() swaps.
    m_fadeFrames = static_cast<int>(std::lround(fadeSeconds / m_frameInterval));
    m_fadeFrame = 0;
}

void Director::setOverlay(Node* overlay) {
    if (m_overlay)
        m_overlay->setRunning(false);
    m_overlay = overlay;
    if (m_overlay)
        m_overlay->setRunning(true);
}

void Director::step() {
    settle();
    m_ticker.advance(toMicros(m_frameInterval * m_timeScale));
    m_fadeFrame = std::min(m_fadeFrame + 1, m_fadeFrames);
    settle();
}

void Director::settle() {
    if (m_nextScene && 2 * m_fadeFrame >= m_fadeFrames) {
        m_scene = std::exchange(m_nextScene, nullptr);
        m_scene->setRunning(true);
    }
    Object::collect();
}

float Director::darkness() const {
    if (m_fadeFrames == 0)
        return 0;
    // Of 50 frames, frame 0 gives 0, frame 25 gives 1 and frame 50 gives 0 again.
    return 1 - std::abs(2 * static_cast<float>(m_fadeFrame) / static_cast<float>(m_fadeFrames) - 1);
}

void Director::draw(Canvas& canvas) {
    if (m_scene)
        m_scene->visit(canvas, {}, kWhite);
    if (darkness() > 0)
        canvas.fillRect({}, visibleRect(), {0, 0, 0, static_cast<int>(255 * darkness())});
    if (m_overlay)
        m_overlay->visit(canvas, {}, kWhite);
}

} // namespace engine
