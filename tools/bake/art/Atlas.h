#pragma once

#include "bake/art/Gallery.h"

namespace bake {

/// All frames on one texture, so that the world draws in one batch.
struct Atlas {
    struct Place {
        const Picture* picture;
        int x, y;
    };

    Image image;
    std::vector<Place> places;
};

Atlas packAtlas(const Gallery& gallery);

} // namespace bake
