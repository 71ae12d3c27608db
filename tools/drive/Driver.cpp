/*
 * Runs the game frame by frame on clocks it moves itself, and records the sounds and links that
 * the game would have sent to the device. Waiting, pressing and tapping are all made of single
 * steps, so time passes for them in the same way. The screen is made when first needed and dropped
 * on a resize.
 */
#include "drive/Driver.h"

#include "drive/Clocks.h"

#include <cxxabi.h>

#include <chrono>
#include <cstdio>

namespace drive {
using namespace engine;
namespace {

constexpr std::chrono::seconds kPatience{1};
constexpr int kTapFinger = 0;

} // namespace

Driver::Driver(const desktop::Options& options)
    : m_hostsLeague(options.addresses.serverUrl.empty()), m_game(options, makeSilentSpeaker(), worldTime) {
    // Setting each clock to its own reading stops it there, so that from now on only the driver
    // moves it.
    wallClock().set(wallClock().now());
    uptimeClock().set(uptimeClock().now());
    // Both callbacks hold this driver's address, so it must not move while they can be called.
    audio().onStarted = [this](const std::string& file) { m_sounds.push_back(file); };
    host().urlOpener = [this](const std::string& url) { m_links.push_back(url); };
}

void Driver::launch() {
    // The flag is set first, so a launch that throws cannot be tried again.
    if (std::exchange(m_launched, true))
        throw std::runtime_error("the game is already launched");
    m_game.launch();
}

void Driver::step() {
    http().awaitAnswers(kPatience);
    passTime(kFrameSeconds);
    m_game.step();
}

void Driver::setClock(double seconds) {
    // Without the qualifier the name would find this method and call itself.
    if (m_hostsLeague)
        return drive::setClock(seconds);
    moveDeviceClock(seconds - wallClock().now());
}

void Driver::wait(double seconds) {
    // Whole frames are counted: 0.5 seconds is 25 of them, and 0.005 seconds rounds to none.
    for (auto frames = std::llround(seconds / kFrameSeconds); frames > 0; --frames)
        step();
}

void Driver::press(Key key) {
    input().keyDown(key);
    // The frame in between lets the game see the key held before it is released.
    step();
    input().keyUp(key);
    step();
}

void Driver::tap(Vec2 point) {
    input().touch(TouchPhase::Began, {kTapFinger, point});
    step();
    input().touch(TouchPhase::Ended, {kTapFinger, point});
    step();
}

void Driver::resize(Size frameSize) {
    resizeWindow(m_game.app(), frameSize);
    m_screen.reset();
}

// The reference is good only until the next resize.
Offscreen& Driver::screen() {
    return m_screen ? *m_screen : m_screen.emplace();
}

void Driver::shot(const std::string& file) {
    savePng(screen().capture(), file);
}

double parseTime(const std::string& text) {
    using namespace std::chrono;
    constexpr int kFirstYear = 1970;
    unsigned y = 0, m = 0, d = 0, hour = 0, minute = 0;
    double second = 0;
    int length = 0;
    // %n stores the length only once everything up to the Z has matched; otherwise it stays 0 and
    // the comparison below fails. Text after the Z fails it too.
    std::sscanf(text.c_str(), "%4u-%2u-%2uT%2u:%2u:%lfZ%n", &y, &m, &d, &hour, &minute, &second, &length);

    const year_month_day date{year(static_cast<int>(y)), month(m), day(d)};
    const bool isTime = hour < 24 && minute < 60 && second >= 0 && second < 60;
    if (length != std::ssize(text) || !date.ok() || y < kFirstYear || !isTime)
        throw std::runtime_error("expected a time such as 2026-03-05T20:15:00Z");
    return duration<double>(sys_days(date).time_since_epoch() + hours(hour) + minutes(minute)).count() +
           second;
}

std::string typeOf(const Node& node) {
    const std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(typeid(node).name(), nullptr, nullptr, nullptr), std::free);
    std::string_view name = demangled.get();
    // Template arguments go first, as they may hold colons of their own: "a::List<b::Item>"
    // becomes "a::List", then "List". With no colon, npos + 1 is 0 and the whole name stays.
    name = name.substr(0, name.find('<'));
    return std::string(name.substr(name.rfind(':') + 1));
}

} // namespace drive
