/*
 * Paints a room's roofs over its scenery and then stamps frames of its things on top, so that a
 * roof hides none of them.
 */
#include "bake/rooms/Preview.h"

#include "bake/rooms/Scenery.h"

#include <algorithm>

namespace bake {
namespace {

// Tries an animation of that name, then its "_idle_front" animation, then a picture of that name,
// then the picture numbered 0. On null, the preview stamps nothing on the cell.
const Picture* frameOf(const Thing& thing, const Gallery& gallery) {
    const std::string name(thing.frame.empty() ? thing.unitName() : thing.frame);
    for (const std::string& candidate : {name, name + "_idle_front"})
        if (const auto animation = std::ranges::find(gallery.animations(), candidate, &Animation::name);
            animation != gallery.animations().end())
            return gallery.find(animation->frames.front());
    const Picture* picture = gallery.find(name);
    return picture ? picture : gallery.find(name + "0");
}

Image doorArrow(const Room& room, Cell door, const Gallery& gallery) {
    Image arrow = room.picture("doorArrow", gallery);
    // The picture serves unturned for kUp, and each further step in kSteps adds a quarter turn, so
    // a door at the bottom takes two. The door must have a side, since only a match ends the loop.
    for (auto side = kSteps.begin(); *side != doorSide(door); ++side)
        arrow = arrow.turnedClockwise();
    return arrow;
}

} // namespace

Image preview(const Room& room, Image scenery, const Gallery& gallery) {
    paintLandmarks(scenery, room, Landmark::Height::Roof);
    for (const Cell cell : room.cells()) {
        const auto stamp = [&](const Image& image) {
            // Centres the image on its cell: one 24 pixels wide starts 4 pixels to the left of it.
            scenery.blit(image, cell.x * kTileSize + (kTileSize - image.width()) / 2,
                         cell.y * kTileSize + (kTileSize - image.height()) / 2);
        };
        if (room.holds(cell, Thing::Kind::Door))
            stamp(doorArrow(room, cell, gallery));
        else if (const Thing* thing = room.thingAt(cell))
            if (const Picture* frame = frameOf(*thing, gallery))
                stamp(frame->image);
    }
    return scenery;
}

} // namespace bake
