/*
 * Writes the gallery's art as files: the loose pictures one by one, then the atlas texture and two
 * property lists made with pugixml. One list says where each frame lies in the atlas, the other
 * which frames make up each animation. Both name a frame by its picture's `fileName()`, which ties
 * them together.
 */
#include "bake/art/Pictures.h"

#include "bake/art/Atlas.h"

#include <fmt/format.h>
#include <pugixml.hpp>

#include <sstream>

namespace bake {
namespace {

// Used both to write the texture and to name it in the list of frames, so the two cannot drift
// apart.
constexpr const char* kAtlasTexture = "_zorpvale.png";

pugi::xml_node addRoot(pugi::xml_document& document) {
    pugi::xml_node plist = document.append_child("plist");
    plist.append_attribute("version") = "1.0";
    return plist.append_child("dict");
}

// A plist dictionary is a flat run of keys, each followed by its value, so the two must be
// appended together. The value's node is returned, which lets calls nest.
pugi::xml_node addEntry(pugi::xml_node dict, const std::string& key, const char* type) {
    dict.append_child("key").text() = key.c_str();
    return dict.append_child(type);
}

std::string toText(const pugi::xml_document& document) {
    std::ostringstream text;
    document.save(text);
    return std::move(text).str();
}

std::string framesPlist(const Atlas& atlas) {
    pugi::xml_document document;
    const pugi::xml_node root = addRoot(document);
    const pugi::xml_node frames = addEntry(root, "frames", "dict");
    for (const auto& [picture, x, y] : atlas.places) {
        // Doubled braces print as single ones: a picture of 16 by 8 at (32, 0) gives
        // "{{32,0},{16,8}}".
        const std::string box =
            fmt::format("{{{{{},{}}},{{{},{}}}}}", x, y, picture->image.width(), picture->image.height());
        addEntry(addEntry(frames, picture->fileName(), "dict"), "frame", "string").text() = box.c_str();
    }
    addEntry(addEntry(root, "metadata", "dict"), "textureFileName", "string").text() = kAtlasTexture;
    return toText(document);
}

std::string animationsPlist(const Gallery& gallery) {
    pugi::xml_document document;
    const pugi::xml_node animations = addEntry(addRoot(document), "animations", "dict");
    for (const Animation& animation : gallery.animations()) {
        const pugi::xml_node entry = addEntry(animations, animation.name, "dict");
        addEntry(entry, "delay", "real").text() = fmt::to_string(animation.delay).c_str();
        pugi::xml_node frames = addEntry(entry, "frames", "array");
        for (const std::string& frame : animation.frames)
            frames.append_child("string").text() = gallery.find(frame)->fileName().c_str();
    }
    return toText(document);
}

} // namespace

void bakePictures(const Oven& oven, const Gallery& gallery) {
    for (const Picture& picture : gallery.pictures())
        if (picture.kind == Picture::Kind::Loose)
            oven.write(picture.folder / picture.fileName(), picture.image.toPng());

    // The texture and its list must come from the same packing, or the boxes would not match the
    // pixels.
    const Atlas atlas = packAtlas(gallery);
    oven.write(std::filesystem::path("res") / kAtlasTexture, atlas.image.toPng());
    oven.write("res/_zorpvale.plist", framesPlist(atlas));
    oven.write("res/animations.plist", animationsPlist(gallery));
}

} // namespace bake
