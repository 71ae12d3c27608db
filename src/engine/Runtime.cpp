/*
 * Keeps the engine's services in one global object that a Runtime creates and destroys, and hands
 * them out through free functions. Setup and teardown are both staged, because the parts that hold
 * nodes may use the plain services.
 */
#include "engine/Runtime.h"

#include "engine/App.h"
#include "engine/Engine.h"
#include "engine/text/Fonts.h"

#include <cassert>
#include <stdexcept>

namespace engine {
namespace {

struct Services {
    explicit Services(RuntimeOptions options)
        : files(std::move(options.assetFolders)),
          store(options.saveFolder),
          audio(std::move(options.speaker)) {}

    Files files;
    WallClock wallClock;
    UptimeClock uptimeClock;
    Store store;
    Audio audio;
    Pictures pictures;
    Fonts fonts;

    // These hold nodes, which may use the services above as they go.
    std::optional<Host> host{std::in_place};
    std::optional<Http> http{std::in_place};
    std::optional<Input> input{std::in_place};
    // Left empty at first: the accessors work only once theServices is set, which is after this
    // struct is built.
    std::optional<Director> director;
};

std::unique_ptr<Services> theServices;

Services& services() {
    assert(theServices && "the engine's services need a Runtime");
    return *theServices;
}

} // namespace

Runtime::Runtime(RuntimeOptions options) {
    if (theServices)
        throw std::logic_error("only one Runtime can exist at a time");
    // Checked before any service exists, so a failure leaves theServices null and another Runtime
    // can be tried.
    for (const auto& folder : options.assetFolders) {
        if (std::error_code ignored; !std::filesystem::is_directory(folder, ignored))
            throw std::runtime_error(fmt::format("there is no assets folder at {}", folder.string()));
    }
    const Size frameSize = options.frameSize;
    theServices = std::make_unique<Services>(std::move(options));
    theServices->director.emplace(frameSize);
}

Runtime::~Runtime() {
    // Teardown runs in reverse order of declaration, and collect() comes while the store, pictures
    // and fonts can still be reached. The final reset nulls the pointer before it deletes, so the
    // accessors must not be used from then on.
    theServices->director.reset();
    theServices->input.reset();
    theServices->http.reset();
    theServices->host.reset();
    Object::collect();
    theServices.reset();
}

void resizeWindow(App& app, Size frameSize) {
    // A repeated size, or one with a side below 1, changes nothing, so the last usable size stays.
    if (frameSize == director().frameSize() || frameSize.width < 1 || frameSize.height < 1)
        return;
    director().setFrameSize(frameSize);
    app.onResize();
}

void Runtime::step() {
    http().deliver();
    director().step();
    // Comes last, so that changes made by the answers and by the scene are committed in the same
    // frame.
    store().commit();
}

// NOLINTBEGIN(bugprone-unchecked-optional-access): the services are there for as long as the runtime is.
// clang-format off
Audio& audio() { return services().audio; }
Director& director() { return *services().director; }
Files& files() { return services().files; }
Fonts& fonts() { return services().fonts; }
Host& host() { return *services().host; }
Http& http() { return *services().http; }
Input& input() { return *services().input; }
Pictures& pictures() { return services().pictures; }
Store& store() { return services().store; }
UptimeClock& uptimeClock() { return services().uptimeClock; }
WallClock& wallClock() { return services().wallClock; }
// clang-format on
// NOLINTEND(bugprone-unchecked-optional-access)

} // namespace engine
