#pragma once

#include "bake/rooms/Terrain.h"

namespace bake {

/// The pixels that one symbol covers in a room, with its corners rounded and its edge roughened.
class Patch {
public:
    Patch(const Terrain& terrain, const Symbol& symbol);

    void paint(Image& canvas) const;

private:
    /// A patch that touches the picture's edge goes on beyond it.
    bool covers(int x, int y) const;
    /// How many more pixels of the patch lie in that direction, up to `limit`.
    int depth(int x, int y, Cell step, int limit) const;
    void paintPixel(Image& canvas, int x, int y) const;

    const Look& m_look;
    int m_width;
    int m_height;
    std::vector<char> m_covered;
};

} // namespace bake
