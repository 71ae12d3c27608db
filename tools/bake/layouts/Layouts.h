#pragma once

#include "bake/Oven.h"

namespace bake {

/// Checks that each content/layouts/NAME.json is sound JSON and copies it to UI/NAME.csb.
void bakeLayouts(const Oven& oven);

} // namespace bake
