#pragma once

#include "game/core/Types.h"

namespace zorp {

/// Shrinks a picture that is too large for a square of that side.
void shrinkToFit(Node* picture, float side);

} // namespace zorp
