#pragma once

#include "bake/art/Arguments.h"
#include "bake/art/Gallery.h"
#include "bake/rooms/Things.h"

namespace bake {

/// How a patch of cells is painted. The pictures belong to the gallery; any of them may be missing.
struct Look {
    /// Tiled over the whole patch.
    const Image* fill = nullptr;
    /// One row of colours, from the patch's edge inward.
    const Image* rim = nullptr;
    /// The same, at the left and right edges only.
    const Image* sides = nullptr;
    /// Strips that follow the upper and the lower edge: a bank, a cliff's face.
    const Image* top = nullptr;
    const Image* foot = nullptr;
    /// How far corners are cut and how far the edge wanders, in pixels.
    int round = 0;
    int rough = 0;
    Colour shadow;
    /// One of these lies on every `scatterOneIn`th cell.
    std::vector<const Image*> scatter;
    int scatterOneIn = 1;
    /// One of these stands on every cell, and between the cells too when `dense`.
    std::vector<const Image*> stand;
    bool dense = false;
};

/// What one character of a room's grid means.
struct Symbol {
    enum class Footing { Ground, Wall, Bridge };

    char key = 0;
    Footing footing = Footing::Ground;
    /// The symbol whose patch continues under this one.
    std::optional<char> on;
    Look look;
    const Thing* thing = nullptr;
};

/// A room's symbols, in the order they are painted.
class Legend {
public:
    /// Reads the line when it defines a symbol. A symbol defined again keeps its place in the order.
    bool define(Arguments& line, const Gallery& gallery);

    const Symbol* find(char key) const;
    const std::vector<Symbol>& symbols() const { return m_symbols; }

private:
    std::vector<Symbol> m_symbols;
};

} // namespace bake
