#pragma once

#include "bake/Oven.h"

namespace bake {

class Gallery;
class World;

/// Checks content/sheets and content/story, and writes the nine tables and the language sheet.
void bakeSheets(const Oven& oven, const Gallery& gallery, const World& world);

} // namespace bake
