#pragma once

#include "bake/art/Gallery.h"

namespace bake {

/// Writes the loose pictures, the atlas with its list of frames, and the list of animations.
void bakePictures(const Oven& oven, const Gallery& gallery);

} // namespace bake
