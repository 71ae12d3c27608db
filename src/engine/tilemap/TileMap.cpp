/*
 * Builds a node tree from TMX text with pugixml and throws on what it cannot use. parse reads the
 * sizes and the tileset first, since the readers of layers and groups take their measures from the
 * half-built map. The tile layers share one Tileset, and image layers are read only as members of
 * a group. load wraps parse for files and gives null on failure.
 */
#include "engine/tilemap/TileMap.h"

#include "engine/base/Files.h"

#include <fmt/format.h>
#include <pugixml.hpp>

#include <charconv>
#include <filesystem>

namespace engine {
namespace {

// Bounds the factors so that their products fit an int: 1024 columns of 1024 pixels make 1048576,
// which is also the largest offset.
constexpr int kLargestMeasure = 1024;
constexpr int kLargestOffset = kLargestMeasure * kLargestMeasure;
constexpr int kLargestId = 1 << 20;
/// Groups are scenery: they lie behind the map's own layers and leave their order alone.
constexpr int kGroupOrder = -1;

int measure(pugi::xml_node node, const char* name, int least = 1, int most = kLargestMeasure) {
    // A missing attribute reads as 0, so it throws where the least is 1 and passes as 0 for
    // margin, spacing and offsets.
    const int value = node.attribute(name).as_int();
    if (value < least || value > most)
        throw std::runtime_error(fmt::format("<{}> has no sensible \"{}\"", node.name(), name));
    return value;
}

Tileset readTileset(pugi::xml_node node) {
    // A tileset that only refers to another file has no image child. A map without a tileset gives
    // an empty node and fails the same way.
    if (!node.child("image"))
        throw std::runtime_error("it has no embedded tileset");
    Tileset tileset{.firstId = measure(node, "firstgid", 1, kLargestId),
                    .tileWidth = measure(node, "tilewidth"),
                    .tileHeight = measure(node, "tileheight"),
                    .margin = measure(node, "margin", 0),
                    .spacing = measure(node, "spacing", 0)};
    tileset.picture = pictures().take(node.child("image").attribute("source").value());
    // Keyed by the id that the layers use: with firstgid 1, the tile numbered 4 is found under 5.
    for (const auto tile : node.children("tile"))
        for (const auto property : tile.child("properties").children("property"))
            tileset.properties[tileset.firstId + measure(tile, "id", 0, kLargestId)]
                              [property.attribute("name").value()] = property.attribute("value").value();
    return tileset;
}

std::vector<int> readIds(pugi::xml_node layer, int count) {
    const auto malformed = [&] {
        return std::runtime_error(fmt::format("the layer \"{}\" is not {} tile ids in CSV",
                                              layer.attribute("name").value(), count));
    };
    constexpr std::string_view kSeparators = ", \t\r\n";
    const std::string_view csv = layer.child("data").child_value();
    std::vector<int> ids;
    for (auto at = csv.find_first_not_of(kSeparators); at != csv.npos;
         at = csv.find_first_not_of(kSeparators, at)) {
        int id = 0;
        // Fails on text that does not start a number and on one too large for an int. Success
        // consumes at least one character, so the loop moves on.
        const auto [end, error] = std::from_chars(csv.data() + at, csv.data() + csv.size(), id);
        if (error != std::errc{} || id < 0)
            throw malformed();
        ids.push_back(id);
        at = static_cast<std::size_t>(end - csv.data());
    }
    // Separators in a row count as one, so a left-out id shows only here. TileLayer indexes its
    // ids by cell and relies on the full count.
    if (std::ssize(ids) != count)
        throw malformed();
    return ids;
}

/// Gives the node the name, visibility and offset that every kind of layer has.
Node* describe(Node* layer, pugi::xml_node node) {
    layer->setName(node.attribute("name").value());
    layer->setVisible(node.attribute("visible").as_bool(true));
    const auto offset = [node](const char* name) {
        return measure(node, name, -kLargestOffset, kLargestOffset);
    };
    // Added to the position that the reader has set, and negated because TMX counts y downwards:
    // an image at 320 with offsety 10 ends at 310.
    layer->setPosition(layer->position() + Vec2(offset("offsetx"), -offset("offsety")));
    return layer;
}

Node* readTileLayer(pugi::xml_node node, const TileMap& map, const std::shared_ptr<const Tileset>& tileset) {
    const int count = map.columns() * map.rows();
    return describe(make<TileLayer>(tileset, map.columns(), map.rows(), readIds(node, count)), node);
}

Node* readImageLayer(pugi::xml_node node, const TileMap& map) {
    // The path starts from the map's folder, but the game finds its files by name.
    const std::filesystem::path source = node.child("image").attribute("source").value();
    auto* image = make<Sprite>(source.filename().string());
    image->setAnchor({0, 1});
    image->setPosition({0, map.contentSize().height});
    return describe(image, node);
}

Node* readGroup(pugi::xml_node node, const TileMap& map, const std::shared_ptr<const Tileset>& tileset) {
    auto* group = make<Node>();
    for (const auto member : node.children()) {
        const std::string_view kind = member.name();
        if (kind == "layer")
            group->addChild(readTileLayer(member, map, tileset));
        else if (kind == "imagelayer")
            group->addChild(readImageLayer(member, map));
    }
    return describe(group, node);
}

} // namespace

TileMap* TileMap::load(const std::string& file) {
    TileMap* map = nullptr;
    files().load(file, [&](std::string_view tmx) { map = parse(tmx); });
    return map;
}

TileMap* TileMap::parse(std::string_view tmx) {
    pugi::xml_document document;
    if (const auto result = document.load_buffer(tmx.data(), tmx.size()); !result)
        throw std::runtime_error(result.description());
    const auto root = document.child("map");

    auto* map = make<TileMap>();
    // Without a map element the root is an empty node, and this first measure throws.
    map->m_columns = measure(root, "width");
    map->m_rows = measure(root, "height");
    map->m_tileset = std::make_shared<Tileset>(readTileset(root.child("tileset")));
    map->setContentSize(
        {map->m_columns * map->m_tileset->tileWidth, map->m_rows * map->m_tileset->tileHeight});

    // Counts tile layers alone, so a group between two of them leaves no gap in their z-orders.
    int z = 0;
    for (const auto node : root.children("layer"))
        map->addChild(readTileLayer(node, *map, map->m_tileset), z++);
    for (const auto node : root.children("group"))
        map->addChild(readGroup(node, *map, map->m_tileset), kGroupOrder);
    return map;
}

const StringMap<std::string>* TileMap::propertiesOf(int id) const {
    const auto found = m_tileset->properties.find(id);
    // The pointer leads into the tileset, which lives as long as the map or one of its tile
    // layers.
    return found == m_tileset->properties.end() ? nullptr : &found->second;
}

} // namespace engine
