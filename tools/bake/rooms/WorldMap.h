#pragma once

#include "bake/rooms/Scenery.h"

namespace bake {

/// The map of one area: a miniature of each of its rooms, joined where doors join them. `sceneries` holds the
/// rooms' pictures, in their order.
Image paintWorldMap(const Room& map, const std::vector<Room>& rooms, const std::vector<Scenery>& sceneries,
                    const Gallery& gallery);

} // namespace bake
