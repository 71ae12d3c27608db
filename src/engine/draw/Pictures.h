#pragma once

#include "engine/base/StringMap.h"
#include "engine/draw/Canvas.h"

#include <future>
#include <memory>
#include <span>
#include <string>

namespace engine {

/// A frame of an atlas, or a whole image file.
struct Picture {
    std::string name;
    std::shared_ptr<Texture> texture;
    /// In texels from the texture's top left.
    Rect area;
    bool inAtlas = false;

    static Picture of(Bitmap bitmap, std::string name = {});

    /// Atlas frames, and files shown at twice their size or more, are pixel art and stay crisp.
    Filter filterAt(const Transform& transform) const;
};

struct Animation {
    std::vector<Picture> frames;
    float frameSeconds = 0;
};

/// What became of a picture's file: its pixels, or why there are none.
struct Decoded {
    std::optional<Bitmap> bitmap;
    std::string error;
};

/// Every picture and animation, by name.
class Pictures {
public:
    void loadAtlas(const std::string& plistFile);
    void loadAnimations(const std::string& plistFile);
    /// Both throw `std::runtime_error` with the reason when the text is malformed.
    void parseAtlas(std::string_view plist);
    void parseAnimations(std::string_view plist);

    /// The atlas frame of that name, or else the file. A missing one is reported and gives a loud
    /// placeholder.
    const Picture& get(std::string_view name);
    /// The file's picture, which is not kept here: a room's own tiles go with the room.
    Picture take(std::string_view name);

    /// Starts to decode these files on another thread, so that `get` and `take` later find them ready.
    /// Unknown names are left for `get` to report.
    void preload(std::span<const std::string_view> names);
    /// Hands the canvas one picture that has been decoded ahead, if one is ready, so that the frame that
    /// first shows it need not copy it to the graphics card. Meant for the end of a frame.
    void prepareNext(Canvas& canvas);

    /// Null when there is none, which is not reported: figures are probed for the animations they have.
    std::shared_ptr<const Animation> findAnimation(std::string_view name) const;

private:
    Picture loadFile(std::string_view name);

    StringMap<Picture> m_pictures;
    /// Decoded ahead and handed to the canvas, but not yet asked for: `get` keeps them, `take` takes them.
    StringMap<Picture> m_prepared;
    /// Held by pointer so that copies of the pictures can share what is on the way; whichever asks first
    /// takes the pixels, which are not copied.
    StringMap<std::shared_ptr<std::future<Decoded>>> m_decoding;
    StringMap<std::shared_ptr<const Animation>> m_animations;
};

Pictures& pictures();

/// A copy of the picture's own pixels.
Bitmap pixelsOf(const Picture& picture);

} // namespace engine
