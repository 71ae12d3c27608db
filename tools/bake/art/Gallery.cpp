/*
 * Reads all .art files into pictures and animations, then paints the pictures, then checks the
 * animations. Reading only stores each picture's steps, because a step may name a picture that
 * comes later. Painting recurses through the pictures that the steps ask for and keeps each result
 * in the picture. Names are looked up through a map of indices, which stay right while the vector
 * of pictures grows.
 */
#include "bake/art/Gallery.h"

#include "bake/art/Arguments.h"
#include "bake/art/Painter.h"

#include <fmt/format.h>

#include <algorithm>

namespace bake {
namespace fs = std::filesystem;
namespace {

const std::map<std::string, Picture::Kind> kHeadings = {
    {"frame", Picture::Kind::Frame},
    {"image", Picture::Kind::Loose},
    {"part", Picture::Kind::Part},
};

[[noreturn]] void failDuplicate(const std::string& name, const Line& line, const Line& first) {
    line.fail(
        fmt::format("duplicate name \"{}\", first used at {}:{}", name, first.file.string(), first.number));
}

Image loadPng(const fs::path& file) {
    auto image = Image::fromPng(readFile(file));
    if (!image)
        throw Mistake(file, 0, "is not a PNG");
    return std::move(*image);
}

} // namespace

Gallery::Gallery(const Oven& oven) : m_palette(oven.content() / "art/palette.txt") {
    // All reading has to end before painting starts: painted holds references into m_pictures, and
    // adding a picture could move them.
    for (const auto& file : filesUnder(oven.content() / "art", ".art"))
        read(file);
    for (Picture& picture : m_pictures)
        painted(picture, oven, {});
    for (const Animation& animation : m_animations)
        checkFrames(animation);
}

const Picture* Gallery::find(std::string_view name) const {
    const auto found = m_indexByName.find(name);
    return found == m_indexByName.end() ? nullptr : &m_pictures[found->second];
}

const Image& Gallery::image(std::string_view name, const Line& usedAt) const {
    return m_pictures[indexOf(name, usedAt)].image;
}

std::size_t Gallery::indexOf(std::string_view name, const Line& usedAt) const {
    const auto found = m_indexByName.find(name);
    if (found == m_indexByName.end())
        usedAt.fail(fmt::format("there is no picture \"{}\"", name));
    return found->second;
}

void Gallery::read(const fs::path& file) {
    bool inPicture = false;
    for (const Line& line : readLines(file)) {
        Arguments arguments(line, m_palette);
        const std::string& first = arguments.word();
        // A heading decides where the following lines go. Steps join the latest picture, and an
        // animation closes it, so a step right after an animation is a mistake.
        if (const auto heading = kHeadings.find(first); heading != kHeadings.end()) {
            addPicture(heading->second, arguments);
            inPicture = true;
        } else if (first == "animation") {
            addAnimation(arguments);
            inPicture = false;
        } else if (inPicture) {
            m_pictures.back().steps.push_back(line);
        } else {
            line.fail("a step belongs under \"frame\", \"image\" or \"part\"");
        }
    }
}

void Gallery::addPicture(Picture::Kind kind, Arguments& heading) {
    // "ui/title" gives the folder "ui" and the name "title"; plain "title" goes to "res".
    const fs::path path = heading.word();
    heading.expectEnd();
    const std::string name = path.filename();
    // Only the last part of the path counts, so "ui/title" and "res/title" clash.
    if (const Picture* first = find(name))
        failDuplicate(name, heading.line(), first->heading);
    // The size before push_back is the index the new picture is about to get.
    m_indexByName.emplace(name, m_pictures.size());
    m_pictures.push_back({kind, name, path.has_parent_path() ? path.parent_path() : "res", heading.line()});
}

void Gallery::addAnimation(Arguments& heading) {
    // Braces evaluate from left to right, so the words are taken as name, delay and first frame.
    // An animation without a frame fails here, as its line ends too early.
    Animation animation{heading.word(), heading.number(), {heading.word()}, heading.line()};
    while (!heading.done())
        animation.frames.push_back(heading.word());
    // Written as a negation so that "nan", which parses as a number, is refused too.
    if (!(animation.delay > 0))
        heading.line().fail("a frame must show for longer than 0 seconds");
    if (const auto first = std::ranges::find(m_animations, animation.name, &Animation::name);
        first != m_animations.end())
        failDuplicate(animation.name, heading.line(), first->heading);
    m_animations.push_back(std::move(animation));
}

/// Pictures may draw ones written later or in other files, so each is painted when first needed.
/// `waiting` holds those that need this one to finish.
const Image& Gallery::painted(Picture& picture, const Oven& oven, std::vector<const Picture*> waiting) {
    // An empty image marks a picture that is not painted yet, so one shared by many is painted
    // once.
    if (!picture.image.empty())
        return picture.image;
    // A hand-made PNG replaces the steps altogether; they are not run or checked.
    if (const auto file = oven.handMade(picture.fileName()))
        return picture.image = loadPng(*file);

    // The chain is passed by value, so each branch sees only its own ancestors. Two steps may draw
    // the same part, but if "a" draws "b" and "b" draws "a", the chain is a, b when "a" is asked
    // for again, and the bake stops at that step.
    waiting.push_back(&picture);
    picture.image =
        paint(picture.steps, m_palette, [&](const std::string& name, const Line& usedAt) -> const Image& {
            Picture& needed = m_pictures[indexOf(name, usedAt)];
            if (std::ranges::find(waiting, &needed) != waiting.end())
                usedAt.fail(fmt::format("\"{}\" draws itself", name));
            return painted(needed, oven, waiting);
        });
    // An empty result would look unpainted to later callers, and the contact sheet divides by the
    // picture's longer side.
    if (picture.image.empty())
        picture.heading.fail(fmt::format("\"{}\" has no pixels", picture.name));
    return picture.image;
}

// Parts and loose pictures are refused as well, since only frames are packed into the atlas.
void Gallery::checkFrames(const Animation& animation) const {
    for (const std::string& name : animation.frames)
        if (const Picture* picture = find(name); !picture || picture->kind != Picture::Kind::Frame)
            animation.heading.fail(fmt::format("there is no frame \"{}\"", name));
}

} // namespace bake
