/*
 * Fits a picture into a square; smaller pictures keep scale 1.
 */
#include "game/town/Figures.h"

namespace zorp {

void shrinkToFit(Node* picture, float side) {
    picture->setAnchor({0.5f, 0.5f});
    // For side 22, a width of 44 gives 0.5.
    picture->setScale(side / std::max({picture->width(), picture->height(), side}));
}

} // namespace zorp
