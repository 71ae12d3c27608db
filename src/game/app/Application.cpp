/*
 * Takes the game from process start to its first scene. The constructor sets the search paths and
 * begins decoding pictures; onLaunch then loads the rest, fills in the shared game state and runs
 * the intro. After that the host's calls stop and start the frames or refit the view. The
 * destructor takes down the three managers.
 */
#include "game/app/Application.h"

#include "game/app/Intro.h"
#include "game/arena/ServerManager.h"
#include "game/core/GameManager.h"
#include "game/core/LanguageManager.h"

namespace zorp {
namespace {

// 0.02 s a frame is 50 frames a second.
constexpr float kFrameSeconds = 0.02f;
constexpr int kPlatformType = 3;

constexpr auto kAtlas = "_zorpvale.plist";
/// The logo's pictures, and then the atlas's: decoded while the window opens, which takes longer.
constexpr std::string_view kFirstPictures[] = {"studioQelMouthEmpty.png", "studioQelEyes.png",
                                               "studioQelMouth.png", "258_gray_rect.png", "_zorpvale.png"};

void findAssets() {
    for (const char* folder : {"UI", "Language", "fonts", "res", "sound", "Logo", "tilemap"})
        files().addSearchPath(folder);
    // The names carry no folder, so the search paths must be in place first.
    pictures().preload(kFirstPictures);
}

void loadAssets() {
    pictures().loadAtlas(kAtlas);
    pictures().loadAnimations("animations.plist");
}

/// The whole console always shows; a window of another shape shows more around it.
void fitToWindow() {
    const Size frame = director().frameSize();
    // A frame relatively taller than the design is fitted by width, any other by height. If the
    // design were 720 by 1280, a frame of 1000 by 2000 has a ratio of 2 against 1.78, so its width
    // is fitted and the spare height shows more.
    const bool isTaller = frame.height / frame.width > kDesignSize.height / kDesignSize.width;
    director().setDesignResolution(kDesignSize, isTaller ? Fit::Width : Fit::Height);
}

} // namespace

Application::Application(Settings settings) : m_settings(std::move(settings)) {
    log::info("creating the application");
    findAssets();
}

Application::~Application() {
    ServerManager::destroyInstance();
    LanguageManager::destroyInstance();
    // GameManager goes last, so it still exists while the other two are torn down.
    GameManager::destroyInstance();
}

WindowRequest Application::windowRequest() const {
    return {.title = "Zorp Vale", .colorBits = 8, .depthBits = 24, .stencilBits = 8, .samples = 0};
}

bool Application::onLaunch() {
    loadAssets();
    director().setFrameInterval(kFrameSeconds);
    fitToWindow();

    // These fields are filled in before initGameManager runs, so it can rely on them.
    game().m_settings = m_settings;
    game().m_platformType = kPlatformType;
    game().m_versionText = "1.86";
    game().m_chapterCount = 4;
    game().m_stageCount = 96;

    languages().loadLanguageSheet();
    // Seeding from the clock gives each launch its own random sequence.
    seedRandom(static_cast<long>(wallClock().now()));
    log::info("about to init GameManager");
    game().initGameManager();
    log::info("creating scene");
    // Launching does not use a result from this request; it goes straight on to the scene.
    leagueClient().getHttpTime();

    auto* scene = make<Scene>();
    scene->addChild(Intro::create())->setIntro(0);
    log::info("about to run the scene");
    director().replaceScene(scene);
    director().settle();
    log::info("the scene is running");
    return true;
}

void Application::onBackground() {
    director().stopFrames();
}

void Application::onForeground() {
    director().startFrames();
}

void Application::onResize() {
    // A resize can change which side limits the view, so the choice between width and height is
    // made again.
    fitToWindow();
}

} // namespace zorp
