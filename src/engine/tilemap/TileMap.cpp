#include "engine/tilemap/TileMap.h"

#include "engine/base/Files.h"

#include <fmt/format.h>
#include <pugixml.hpp>

#include <charconv>

namespace engine {
namespace {

constexpr int kLargestMeasure = 1024;
constexpr int kLargestId = 1 << 20;

int measure(pugi::xml_node node, const char* name, int least = 1, int most = kLargestMeasure) {
    const int value = node.attribute(name).as_int();
    if (value < least || value > most)
        throw std::runtime_error(fmt::format("<{}> has no sensible \"{}\"", node.name(), name));
    return value;
}

Tileset readTileset(pugi::xml_node node) {
    if (!node.child("image"))
        throw std::runtime_error("it has no embedded tileset");
    Tileset tileset{.firstId = measure(node, "firstgid", 1, kLargestId),
                    .tileWidth = measure(node, "tilewidth"),
                    .tileHeight = measure(node, "tileheight"),
                    .margin = measure(node, "margin", 0),
                    .spacing = measure(node, "spacing", 0)};
    // Not the shared `pictures()`, which never forget: every room has tiles of its own, and they go with it.
    tileset.picture = Pictures().get(node.child("image").attribute("source").value());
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
        const auto [end, error] = std::from_chars(csv.data() + at, csv.data() + csv.size(), id);
        if (error != std::errc{} || id < 0)
            throw malformed();
        ids.push_back(id);
        at = static_cast<std::size_t>(end - csv.data());
    }
    if (std::ssize(ids) != count)
        throw malformed();
    return ids;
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
    map->m_columns = measure(root, "width");
    map->m_rows = measure(root, "height");
    map->m_tileset = std::make_shared<Tileset>(readTileset(root.child("tileset")));
    map->setContentSize(
        {map->m_columns * map->m_tileset->tileWidth, map->m_rows * map->m_tileset->tileHeight});

    int z = 0;
    for (const auto node : root.children("layer")) {
        auto* layer = make<TileLayer>(map->m_tileset, map->m_columns, map->m_rows,
                                      readIds(node, map->m_columns * map->m_rows));
        layer->setName(node.attribute("name").value());
        layer->setVisible(node.attribute("visible").as_bool(true));
        map->addChild(layer, z++);
    }
    return map;
}

const StringMap<std::string>* TileMap::propertiesOf(int id) const {
    const auto found = m_tileset->properties.find(id);
    return found == m_tileset->properties.end() ? nullptr : &found->second;
}

} // namespace engine
