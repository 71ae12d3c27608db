#pragma once

#include "bake/Oven.h"

namespace bake {

/// Checks content/sheets and content/story, and writes the nine tables and the language sheet.
void bakeSheets(const Oven& oven);

} // namespace bake
