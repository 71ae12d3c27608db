#pragma once

#include "bake/art/Palette.h"

#include <functional>
#include <span>

namespace bake {

/// Finds the picture that a `draw` step names.
using FindImage = std::function<const Image&(const std::string& name, const Line& usedAt)>;

/// Carries out the steps written under one heading.
Image paint(std::span<const Line> steps, const Palette& palette, const FindImage& find);

} // namespace bake
