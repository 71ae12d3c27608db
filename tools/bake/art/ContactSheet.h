#pragma once

#include "bake/art/Gallery.h"

namespace bake {

/// Writes one PNG for each .art file, showing its pictures enlarged and named: "monsters/slime.art" gives
/// "monsters-slime.png".
void writeContactSheets(const Oven& oven, const Gallery& gallery, const std::filesystem::path& folder);

} // namespace bake
