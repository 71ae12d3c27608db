/*
 * Draws a grid of tile ids as one batch of quads cut from the tileset's picture. The quads are
 * kept between frames and rebuilt when the tint changes or a cell has been written.
 * Tileset::areaOf says where an id lies in the texture and boxOf where a cell lies in the layer;
 * draw and takeTile join the two.
 */
#include "engine/tilemap/TileMap.h"

#include <algorithm>

namespace engine {
namespace {

/// Whether every texel of the area is fully transparent; false for a bitmap without its pixels.
bool isClear(const Bitmap& bitmap, const Rect& area) {
    if (bitmap.width <= 0 || bitmap.pixels.size() != static_cast<std::size_t>(bitmap.width) * bitmap.height)
        return false;
    const int left = std::max(static_cast<int>(area.x), 0);
    const int top = std::max(static_cast<int>(area.y), 0);
    const int right = std::min(static_cast<int>(area.x + area.width), bitmap.width);
    const int bottom = std::min(static_cast<int>(area.y + area.height), bitmap.height);
    for (int y = top; y < bottom; ++y) {
        const auto line = bitmap.pixels.begin() + static_cast<std::ptrdiff_t>(y) * bitmap.width;
        if (std::any_of(line + left, line + right, [](Color texel) { return texel.a != 0; }))
            return false;
    }
    return true;
}

} // namespace

std::optional<Rect> Tileset::areaOf(int id) const {
    // A row of n tiles has only n - 1 gaps, so one spacing is added before dividing. With margin
    // 1, tile 16 and spacing 1, a length of 69 gives (69 - 2 + 1) / 17 = 4 tiles.
    const auto fitting = [this](float length, int tile) {
        return (static_cast<int>(length) - 2 * margin + spacing) / (tile + spacing);
    };
    const int columns = fitting(picture.area.width, tileWidth);
    const int index = id - firstId;
    // An empty cell's id 0 ends here as index -1 when firstId is 1. The columns are tested before
    // they divide.
    if (index < 0 || columns <= 0 || index / columns >= fitting(picture.area.height, tileHeight))
        return std::nullopt;
    const Vec2 corner(margin + index % columns * (tileWidth + spacing),
                      margin + index / columns * (tileHeight + spacing));
    return Rect(picture.area.origin() + corner, {tileWidth, tileHeight});
}

TileLayer::TileLayer(std::shared_ptr<const Tileset> tileset, int columns, int rows, std::vector<int> ids)
    : m_tileset(std::move(tileset)), m_columns(columns), m_rows(rows), m_ids(std::move(ids)) {
    // Reads the member because the parameter has been moved from.
    Node::setContentSize({columns * m_tileset->tileWidth, rows * m_tileset->tileHeight});
}

void TileLayer::setTile(Cell cell, int id) {
    if (contains(cell)) {
        m_ids[indexOf(cell)] = id;
        // An empty optional differs from every tint, so the next draw rebuilds the quads.
        m_quadsTint.reset();
    }
}

Sprite* TileLayer::takeTile(Cell cell) {
    const int id = tileAt(cell);
    if (id == 0)
        return nullptr;
    setTile(cell, 0);

    auto* sprite = make<Sprite>();
    if (const auto area = m_tileset->areaOf(id))
        sprite->setPicture(Picture{m_tileset->picture.name, m_tileset->picture.texture, *area, true});
    sprite->setContentSize(boxOf(cell).size());
    sprite->setPosition(boxOf(cell).centre());
    return sprite;
}

Rect TileLayer::boxOf(Cell cell) const {
    const int width = m_tileset->tileWidth;
    const int height = m_tileset->tileHeight;
    // Rows count from the top but y grows upwards: with 10 rows of 16, row 0 starts at 144 and row
    // 9 at 0.
    return {cell.x * width, (m_rows - 1 - cell.y) * height, width, height};
}

void TileLayer::draw(Canvas& canvas, const Transform& transform, Color tint) {
    if (m_quadsTint != tint) {
        m_quadsTint = tint;
        m_quads.clear();
        for (int y = 0; y < m_rows; ++y)
            for (int x = 0; x < m_columns; ++x)
                if (const auto area = m_tileset->areaOf(tileAt({x, y}));
                    area && !isClear(m_tileset->picture.texture->bitmap, *area))
                    m_quads.push_back({boxOf({x, y}), *area, tint});
    }
    if (!m_quads.empty())
        canvas.drawQuads(*m_tileset->picture.texture, transform, m_quads, Blend::Normal, Filter::Nearest);
}

} // namespace engine
