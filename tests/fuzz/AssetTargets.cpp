/*
 * Feeds fuzzed bytes to the engine's readers of atlases, animations, tile maps and layouts, and
 * then uses what they return, so that faults which show only later come out too. Each target
 * starts from baked assets, with long plists cut short. `read` leaves refusals to the exceptions
 * of the readers, which `EngineTarget::feed` catches.
 */
#include "engine/tilemap/TileMap.h"
#include "engine/ui/Layout.h"
#include "fuzz/EngineTarget.h"
#include "support/Required.h"

#include <pugixml.hpp>

#include <sstream>

namespace fuzz {
using namespace engine;
namespace {

/// A baked plist with only the first entries of its long dictionary: short inputs are fuzzed far faster.
std::string abridgedPlist(std::string_view file) {
    // In a plist a key and its value are two sibling nodes, so three entries are six nodes. A
    // dictionary of 10 entries has 20, and the last 14 go, which never parts a key from its value.
    constexpr int kEntries = 3;
    pugi::xml_document plist;
    plist.load_string(required(files().read(file), std::string(file)).c_str());
    pugi::xml_node entries = plist.child("plist").child("dict").child("dict");
    for (auto count = std::distance(entries.begin(), entries.end()); count > 2 * kEntries; --count)
        entries.remove_child(entries.last_child());
    std::ostringstream text;
    plist.save(text, "");
    return text.str();
}

/// The names in a plist's long dictionary.
Inputs keysOf(std::string_view text) {
    pugi::xml_document plist;
    plist.load_buffer(text.data(), text.size());
    Inputs keys;
    // Takes the same dictionary that `abridgedPlist` shortens: the first one inside the outer one.
    for (const auto& key : plist.select_nodes("/plist/dict/dict[1]/key"))
        keys.emplace_back(key.node().child_value());
    return keys;
}

class AtlasTarget : public EngineTarget {
    Inputs seeds() const override { return {abridgedPlist("_zorpvale.plist")}; }

    void read(std::string_view input) override {
        // A fresh copy for each input, so that no names from an earlier one remain and a failure
        // depends on its own input alone.
        Pictures atlas = m_withTexture;
        atlas.parseAtlas(input);
        for (const std::string& name : keysOf(input))
            require(!pixelsOf(atlas.get(name)).pixels.empty(), "every picture has pixels");
    }

    // Loaded once, when the target is made. The base class is built first, so the search paths are
    // already set.
    const Pictures m_withTexture = [] {
        Pictures loaded;
        loaded.get("_zorpvale.png");
        return loaded;
    }();
};

class AnimationsTarget : public EngineTarget {
    Inputs seeds() const override { return {abridgedPlist("animations.plist")}; }

    void read(std::string_view input) override {
        Pictures loaded;
        loaded.parseAnimations(input);
        // A name in the file need not have become an animation; only those that did must be
        // playable.
        for (const std::string& name : keysOf(input))
            if (const auto animation = loaded.findAnimation(name))
                require(!animation->frames.empty() && animation->frameSeconds > 0, "an animation can play");
    }
};

class MapTarget : public EngineTarget {
    Inputs seeds() const override {
        Inputs maps = bakedFiles(".tmx");
        // In a room of full size, few changes leave the number of tiles right.
        maps.emplace_back(R"(<map width="2" height="1">
            <tileset firstgid="1" tilewidth="16" tileheight="16" margin="1" spacing="2">
            <image source="tiles_title.png"/>
            <tile id="1"><properties><property name="a" value="b"/></properties></tile></tileset>
            <layer name="ground" visible="1"><data>1,2</data></layer>
            <group name="around" offsetx="-16" offsety="16"><layer><data>2,0</data></layer>
            <imagelayer><image source="../res/sun.png"/></imagelayer></group></map>)");
        return maps;
    }

    void read(std::string_view input) override {
        TileMap* map = TileMap::parse(input);
        draw(*map);
        // The far corner is where a wrong count of tiles would be read out of bounds. For the
        // small map above it is column 1, row 0.
        const Cell lastCell{map->columns() - 1, map->rows() - 1};
        for (Node* child : map->children()) {
            auto* layer = dynamic_cast<TileLayer*>(child);
            if (!layer)
                continue;
            map->propertiesOf(layer->tileAt(lastCell));
            // Both an empty cell and a tile without a texture are allowed, and have no pixels to
            // read.
            if (const Sprite* tile = layer->takeTile(lastCell); tile && tile->picture().texture)
                pixelsOf(tile->picture());
        }
    }
};

class LayoutTarget : public EngineTarget {
    Inputs seeds() const override { return bakedFiles(".csb"); }
    void read(std::string_view input) override { draw(*parseLayout(input)); }
};

} // namespace

std::unique_ptr<Target> atlasTarget() {
    return std::make_unique<AtlasTarget>();
}

std::unique_ptr<Target> animationsTarget() {
    return std::make_unique<AnimationsTarget>();
}

std::unique_ptr<Target> mapTarget() {
    return std::make_unique<MapTarget>();
}

std::unique_ptr<Target> layoutTarget() {
    return std::make_unique<LayoutTarget>();
}

} // namespace fuzz
