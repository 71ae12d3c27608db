#pragma once

#include "engine/draw/Sprite.h"

#include <map>

namespace engine {

/// A cell of a map. Rows count from the top.
struct Cell {
    int x = 0;
    int y = 0;
    constexpr bool operator==(const Cell&) const = default;
};

struct Tileset {
    Picture picture;
    int firstId = 1;
    int tileWidth = 0;
    int tileHeight = 0;
    int margin = 0;
    int spacing = 0;
    std::map<int, StringMap<std::string>> properties;

    /// Where the tile is in the picture's texture; nothing for an id that the picture does not hold.
    std::optional<Rect> areaOf(int id) const;
};

/// A grid of tile ids, where 0 is empty. The layer's opacity is that of all its tiles.
class TileLayer : public Node {
public:
    TileLayer(std::shared_ptr<const Tileset> tileset, int columns, int rows, std::vector<int> ids);

    bool contains(Cell cell) const {
        return cell.x >= 0 && cell.x < m_columns && cell.y >= 0 && cell.y < m_rows;
    }
    /// 0 outside the layer.
    int tileAt(Cell cell) const { return contains(cell) ? m_ids[indexOf(cell)] : 0; }
    /// Ignored outside the layer.
    void setTile(Cell cell, int id);
    /// Empties the cell and returns its tile as a sprite without a parent; null when it was empty.
    Sprite* takeTile(Cell cell);

protected:
    void draw(Canvas& canvas, const Transform& transform, Color tint) override;

private:
    std::size_t indexOf(Cell cell) const { return static_cast<std::size_t>(cell.y) * m_columns + cell.x; }
    Rect boxOf(Cell cell) const;

    std::shared_ptr<const Tileset> m_tileset;
    int m_columns;
    int m_rows;
    std::vector<int> m_ids;
    std::vector<Quad> m_quads;
    /// The tint that the quads were built with; nothing when they are out of date.
    std::optional<Color> m_quadsTint;
};

/// A TMX map: orthogonal, one embedded tileset, CSV layers. Layer i is the child of z-order i, by its name.
class TileMap : public Node {
public:
    /// Null, after a report, when the file is missing or malformed.
    static TileMap* load(const std::string& file);
    /// Throws `std::runtime_error` with the reason when the text is malformed.
    static TileMap* parse(std::string_view tmx);

    int columns() const { return m_columns; }
    int rows() const { return m_rows; }
    TileLayer* layer(std::string_view name) const { return child<TileLayer>(name); }
    /// Null for a tile without properties.
    const StringMap<std::string>* propertiesOf(int id) const;

private:
    int m_columns = 0;
    int m_rows = 0;
    std::shared_ptr<const Tileset> m_tileset;
};

} // namespace engine
