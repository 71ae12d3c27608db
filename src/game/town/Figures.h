#pragma once

#include "game/core/Types.h"

namespace zorp {

/// Centres a picture on its position, and shrinks it if it is too large for a square of that side.
void shrinkToFit(Node* picture, float side);

} // namespace zorp
