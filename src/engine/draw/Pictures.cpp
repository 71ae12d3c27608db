/*
 * Loads pictures from PNG files, cuts atlases into named frames and builds animations from them.
 * `preload` queues files for a decoding thread, `prepareNext` turns one finished result at a time
 * into a texture the canvas has been given, and `get` or `take` picks that up or loads the file on
 * the spot. All these ways go through `loadFile`, which puts a placeholder where a picture cannot
 * be had. Pixels are decoded premultiplied for drawing; code that wants them plain goes through
 * `pixelsOf`, which decodes the file again if need be.
 */
#include "engine/draw/Pictures.h"

#include "engine/base/Files.h"

#include <fmt/format.h>
#include <pugixml.hpp>

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace engine {
namespace {

constexpr auto kNotFound = "not found";
constexpr auto kUnreadable = "cannot be read";
constexpr auto kNoPicture = "it is not a PNG picture";

// Runs on the decoding thread as well as on the caller's, so it touches no shared state and
// returns its error as text instead of reporting it.
Decoded decodeFile(const std::filesystem::path& file, bool premultiplied) {
    const auto bytes = readFile(file);
    if (!bytes)
        return {std::nullopt, kUnreadable};
    auto bitmap = decodePng(*bytes);
    if (!bitmap)
        return {std::nullopt, kNoPicture};
    if (premultiplied)
        premultiply(bitmap->pixels);
    return {std::move(bitmap), {}};
}

/// Decodes files in turn on a thread of its own, so that frames go on meanwhile.
class Decoder {
public:
    std::future<Decoded> decode(std::filesystem::path file) {
        // The task owns its path, and an exception thrown inside it surfaces at the future's
        // `get`.
        std::packaged_task<Decoded()> task([file = std::move(file)] { return decodeFile(file, true); });
        auto decoded = task.get_future();
        const std::lock_guard lock(m_mutex);
        m_tasks.push_back(std::move(task));
        m_queued.notify_one();
        return decoded;
    }

private:
    void work(const std::stop_token& stop) {
        std::unique_lock lock(m_mutex);
        // After a stop request the wait still returns true while tasks remain, so the queue is
        // emptied before the thread ends.
        while (m_queued.wait(lock, stop, [this] { return !m_tasks.empty(); })) {
            auto task = std::move(m_tasks.front());
            m_tasks.pop_front();
            // Unlocked while decoding, so that `decode` can queue more files without waiting for
            // this one.
            lock.unlock();
            task();
            lock.lock();
        }
    }

    std::mutex m_mutex;
    std::condition_variable_any m_queued;
    std::deque<std::packaged_task<Decoded()>> m_tasks;
    // Declared last: the thread starts when the mutex and queue exist, and is stopped and joined
    // before they are destroyed.
    std::jthread m_worker{[this](const std::stop_token& stop) { work(stop); }};
};

Decoder& decoder() {
    static Decoder theDecoder;
    return theDecoder;
}

Bitmap placeholder() {
    constexpr int kSide = 16;
    constexpr Color kMagenta{255, 0, 255};
    Bitmap bitmap{kSide, kSide, {}};
    // Squares of 4 pixels: column 4 of row 0 gives 1 + 0, odd, so black; column 4 of row 4 gives 1
    // + 1, even, so magenta.
    for (int i = 0; i < kSide * kSide; ++i)
        bitmap.pixels.push_back((i % kSide / 4 + i / kSide / 4) % 2 ? kBlack : kMagenta);
    return bitmap;
}

/// The value that follows a key of a plist dictionary.
pugi::xml_node valueOf(pugi::xml_node dictionary, std::string_view key) {
    // Keys and values are siblings in turn. An absent key gives an empty node, whose own lookups
    // and text are empty too, so calls can be chained unchecked.
    for (const auto entry : dictionary.children("key"))
        if (entry.child_value() == key)
            return entry.next_sibling();
    return {};
}

pugi::xml_node rootOf(pugi::xml_document& document, std::string_view plist, std::string_view requiredKey) {
    // The exceptions thrown here reach `Files::load`, which reports them as the file's fault.
    if (const auto result = document.load_buffer(plist.data(), plist.size()); !result)
        throw std::runtime_error(result.description());
    const auto root = document.child("plist").child("dict");
    if (!valueOf(root, requiredKey))
        throw std::runtime_error(fmt::format("it has no \"{}\"", requiredKey));
    return root;
}

/// Reads "{{x,y},{w,h}}", which must lie inside the bitmap. Braces, commas and spaces all only part the
/// numbers.
std::optional<Rect> areaIn(const Bitmap& bitmap, std::string_view text) {
    const auto parts = [](char c) {
        return c == '{' || c == '}' || c == ',' || std::isspace(static_cast<unsigned char>(c));
    };
    std::array<int, 4> numbers{};
    const char* at = text.data();
    const char* const end = at + text.size();
    for (int& number : numbers) {
        at = std::find_if_not(at, end, parts);
        // `from_chars` accepts a minus sign but no plus.
        if (at != end && *at == '+')
            ++at;
        // Only whole numbers pass: in "2.5" the 2 is read, and the next number then fails at the
        // point.
        const auto [after, error] = std::from_chars(at, end, number);
        if (error != std::errc())
            return std::nullopt;
        at = after;
    }
    const auto [x, y, width, height] = numbers;
    // Subtracting from the bitmap's size, once x and y are known not to be negative, avoids the
    // overflow that x + width could have. In a bitmap 64 wide, x 60 leaves room for a width of 4
    // but not 5.
    if (x < 0 || y < 0 || width <= 0 || height <= 0 || width > bitmap.width - x || height > bitmap.height - y)
        return std::nullopt;
    return Rect(x, y, width, height);
}

} // namespace

Picture Picture::of(Bitmap bitmap, std::string name) {
    // Taken before the bitmap is moved into the texture.
    const Rect area(0, 0, bitmap.width, bitmap.height);
    return {std::move(name), std::make_shared<Texture>(Texture{std::move(bitmap), nullptr}), area};
}

Filter Picture::filterAt(const Transform& transform) const {
    // Smoothing at a frame's edge would blend in its neighbours in the atlas. The limit lies a
    // little under 2, so a twofold scale that rounding leaves slightly short still counts.
    return inAtlas || transform.magnification() >= 1.99f ? Filter::Nearest : Filter::Smooth;
}

void premultiply(std::span<Color> pixels) {
    // For x below 65535, x / 255 is (x + 1 + (x >> 8)) >> 8, which spares a division for each channel.
    constexpr unsigned kByte = 8;
    for (Color& pixel : pixels) {
        const unsigned alpha = pixel.a;
        const auto scaled = [alpha](std::uint8_t channel) {
            // Channel 200 at alpha 128 gives 25600, then (25600 + 1 + 100) >> 8 = 100, as 25600 /
            // 255 does. The largest product, 65025, is within the formula's range.
            const unsigned product = channel * alpha;
            return static_cast<std::uint8_t>((product + 1 + (product >> kByte)) >> kByte);
        };
        pixel.r = scaled(pixel.r);
        pixel.g = scaled(pixel.g);
        pixel.b = scaled(pixel.b);
    }
}

// Pixels still in memory come back as they are, premultiplied or not; freed ones are decoded again
// without premultiplying, and the flag is cleared to match.
const Bitmap& pixelsIn(Texture& texture) {
    Bitmap& bitmap = texture.bitmap;
    if (!bitmap.pixels.empty() || !texture.reload)
        return bitmap;
    texture.premultiplied = false;
    Bitmap again = texture.reload();
    const auto count = static_cast<std::size_t>(bitmap.width) * bitmap.height;
    // The file may have gone or changed size since the first load. Transparent pixels then fill
    // the old size, so that areas cut from this texture stay within the vector.
    if (again.pixels.size() == count)
        bitmap.pixels = std::move(again.pixels);
    else
        bitmap.pixels.assign(count, Color{0, 0, 0, 0});
    return bitmap;
}

void freePixels(Texture& texture) {
    // Without `reload` the pixels could not be brought back, so they stay. Assigning a new vector
    // gives up the memory, which `clear` would keep; the width and height remain for `pixelsIn`.
    if (texture.reload)
        texture.bitmap.pixels = std::vector<Color>();
}

Bitmap pixelsOf(const Picture& picture) {
    Texture& texture = *picture.texture;
    // Premultiplied pixels are decoded again, and kept as they come until the canvas copies them.
    if (texture.premultiplied)
        freePixels(texture);
    // Asked after the step above, so pixels dropped there count as freed too.
    const bool wasFreed = texture.bitmap.pixels.empty();
    const Bitmap& whole = pixelsIn(texture);
    Bitmap copy{static_cast<int>(picture.area.width), static_cast<int>(picture.area.height), {}};
    for (int row = 0; row < copy.height; ++row) {
        // Rows lie end to end across the whole texture: in one 64 wide, an area at (8, 2) begins
        // at 2 * 64 + 8 = 136.
        const auto first = whole.pixels.begin() + (static_cast<long>(picture.area.y) + row) * whole.width +
                           static_cast<long>(picture.area.x);
        copy.pixels.insert(copy.pixels.end(), first, first + copy.width);
    }
    if (wasFreed && texture.uploaded)
        freePixels(texture);
    return copy;
}

void Pictures::loadAtlas(const std::string& plistFile) {
    files().load(plistFile, [this](std::string_view plist) { parseAtlas(plist); });
}

void Pictures::loadAnimations(const std::string& plistFile) {
    files().load(plistFile, [this](std::string_view plist) { parseAnimations(plist); });
}

// The frames share one texture. A bad frame ends the parse, but those stored before it stay; a
// name already known is replaced.
void Pictures::parseAtlas(std::string_view plist) {
    pugi::xml_document document;
    const auto root = rootOf(document, plist, "frames");
    // If the texture cannot be loaded this is the 16 by 16 placeholder, and a frame reaching
    // beyond that is rejected below.
    const auto texture = get(valueOf(valueOf(root, "metadata"), "textureFileName").child_value()).texture;
    for (const auto entry : valueOf(root, "frames").children("key")) {
        const std::string name = entry.child_value();
        const auto area = areaIn(texture->bitmap, valueOf(entry.next_sibling(), "frame").child_value());
        if (!area)
            throw std::runtime_error(fmt::format("the frame \"{}\" is not inside the texture", name));
        m_pictures[name] = {name, texture, *area, true};
    }
}

void Pictures::parseAnimations(std::string_view plist) {
    constexpr float kLongestFrame = 3600;
    pugi::xml_document document;
    for (const auto entry : valueOf(rootOf(document, plist, "animations"), "animations").children("key")) {
        Animation animation;
        animation.frameSeconds = valueOf(entry.next_sibling(), "delay").text().as_float();
        // Frames are looked up by name, so their atlas has to be loaded first; otherwise `get`
        // searches for a file of that name.
        for (const auto frame : valueOf(entry.next_sibling(), "frames").children("string"))
            animation.frames.push_back(get(frame.child_value()));
        // A missing delay reads as 0 and is refused here.
        const bool hasDelay = animation.frameSeconds > 0 && animation.frameSeconds < kLongestFrame;
        if (animation.frames.empty() || !hasDelay)
            throw std::runtime_error(
                fmt::format("the animation \"{}\" lacks frames or a delay", entry.child_value()));
        m_animations[entry.child_value()] = std::make_shared<Animation>(std::move(animation));
    }
}

// Keeps what it loads, the placeholder included, so a missing file is tried only once.
const Picture& Pictures::get(std::string_view name) {
    if (const auto found = m_pictures.find(name); found != m_pictures.end())
        return found->second;
    // Moves the map entry itself across, so the picture is not copied.
    if (auto prepared = m_prepared.extract(std::string(name)))
        return m_pictures.insert(std::move(prepared)).position->second;
    return m_pictures.emplace(name, loadFile(name)).first->second;
}

// Unlike `get`, leaves nothing behind in `m_pictures`: a picture not kept there is loaded anew at
// the next call.
Picture Pictures::take(std::string_view name) {
    if (const auto found = m_pictures.find(name); found != m_pictures.end())
        return found->second;
    if (auto prepared = m_prepared.extract(std::string(name)))
        return std::move(prepared.mapped());
    return loadFile(name);
}

// Handles at most one picture a call, which spreads the canvas's work over several, and never
// waits for the decoder.
void Pictures::prepareNext(Canvas& canvas) {
    using namespace std::chrono_literals;
    const auto ready = std::ranges::find_if(m_decoding, [](const auto& entry) {
        return entry.second->valid() && entry.second->wait_for(0s) == std::future_status::ready;
    });
    if (ready == m_decoding.end())
        return;
    // A copy, because `loadFile` erases the entry that `ready` points to.
    const std::string name = ready->first;
    Picture picture = loadFile(name);
    canvas.prepare(*picture.texture);
    m_prepared.emplace(name, std::move(picture));
}

void Pictures::preload(std::span<const std::string_view> names) {
    for (const std::string_view name : names) {
        // A name at any stage of loading is passed over, so repeated calls do not decode it twice.
        // A file that is not found is left for `loadFile` to report.
        if (m_pictures.contains(name) || m_prepared.contains(name) || m_decoding.contains(name))
            continue;
        if (auto file = files().find(name))
            m_decoding.emplace(name,
                               std::make_shared<std::future<Decoded>>(decoder().decode(std::move(*file))));
    }
}

Picture Pictures::loadFile(std::string_view name) {
    const auto file = files().find(name);
    Decoded decoded{std::nullopt, kNotFound};
    const auto pending = m_decoding.find(name);
    if (pending != m_decoding.end() && pending->second->valid()) {
        // Waits if the decoder has not reached this file yet. A future gives its result only once,
        // so the entry is erased below.
        decoded = pending->second->get();
    } else if (file) {
        decoded = decodeFile(*file, true);
    }
    if (pending != m_decoding.end())
        m_decoding.erase(pending);
    if (!decoded.bitmap) {
        files().reportMissing(name, decoded.error);
        return Picture::of(placeholder(), std::string(name));
    }

    Picture picture = Picture::of(std::move(*decoded.bitmap), std::string(name));
    picture.texture->premultiplied = true;
    // Runs long after this call, so it holds copies of the path and name. It asks for plain
    // pixels, and on failure returns an empty bitmap, which `pixelsIn` replaces with transparent
    // ones.
    picture.texture->reload = [file = file.value_or(""), name = std::string(name)] {
        Decoded again = decodeFile(file, false);
        if (!again.bitmap)
            files().reportMissing(name, again.error);
        return std::move(again.bitmap).value_or(Bitmap{});
    };
    return picture;
}

// Null for an unknown name. The caller shares ownership, so an animation in use outlives its
// replacement by a later load.
std::shared_ptr<const Animation> Pictures::findAnimation(std::string_view name) const {
    const auto found = m_animations.find(name);
    return found == m_animations.end() ? nullptr : found->second;
}

} // namespace engine
