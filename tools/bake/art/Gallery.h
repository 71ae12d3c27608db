#pragma once

#include "bake/Oven.h"
#include "bake/art/Palette.h"

#include <map>

namespace bake {

class Arguments;

struct Picture {
    enum class Kind { Frame, Loose, Part };

    Kind kind = Kind::Part;
    /// Without folder or ".png".
    std::string name;
    /// Where a loose picture goes among the assets.
    std::filesystem::path folder;
    Line heading;
    std::vector<Line> steps;
    Image image;

    std::string fileName() const { return name + ".png"; }
};

struct Animation {
    std::string name;
    double delay = 0;
    std::vector<std::string> frames;
    Line heading;
};

/// Every picture and animation of content/art, painted and checked, in the order they are written.
class Gallery {
public:
    explicit Gallery(const Oven& oven);

    const Palette& palette() const { return m_palette; }
    const std::vector<Picture>& pictures() const { return m_pictures; }
    const std::vector<Animation>& animations() const { return m_animations; }

    /// Null when there is no such picture.
    const Picture* find(std::string_view name) const;
    /// Stops the bake at that line when there is no such picture.
    const Image& image(std::string_view name, const Line& usedAt) const;

private:
    void read(const std::filesystem::path& file);
    void addPicture(Picture::Kind kind, Arguments& heading);
    void addAnimation(Arguments& heading);
    std::size_t indexOf(std::string_view name, const Line& usedAt) const;
    const Image& painted(Picture& picture, const Oven& oven, std::vector<const Picture*> waiting);
    void checkFrames(const Animation& animation) const;

    Palette m_palette;
    std::vector<Picture> m_pictures;
    std::vector<Animation> m_animations;
    std::map<std::string, std::size_t, std::less<>> m_indexByName;
};

} // namespace bake
