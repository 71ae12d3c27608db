#include "game/town/Figures.h"

namespace zorp {

void shrinkToFit(Node* picture, float side) {
    picture->setScale(side / std::max({picture->width(), picture->height(), side}));
}

} // namespace zorp
