#pragma once

#include "bake/art/Arguments.h"

#include <span>

namespace bake {

/// Changes a picture, taking what it needs from the rest of its line.
using Step = void (*)(Image&, Arguments&);

struct NamedStep {
    std::string_view name;
    Step step;
};

/// The hard-edged steps that pixel art is made with.
std::span<const NamedStep> pixelSteps();
/// Anti-aliased shapes and text, for the console and the logo.
std::span<const NamedStep> smoothSteps();
/// Light and shade over whatever is already drawn.
std::span<const NamedStep> lightingSteps();

} // namespace bake
