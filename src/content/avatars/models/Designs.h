#pragma once

#include "content/kit/Shape.h"
#include "game/foundation/resources/AvatarRsc.h"

namespace Toys {

/// How to make the model of one avatar.
struct Design {
    AvatarRsc Avatar;
    Kit::Shape (*Make)();
};

using Designs = std::vector<Design>;

Designs AllDesigns();

Designs Kids();
Designs Heroes();
Designs Machines();
Designs Things();
Designs Food();
Designs Monsters();
Designs WinterFolk();
Designs WoodlandAnimals();
Designs BearsAndCats();
Designs FarmAnimals();
Designs Reptiles();

} // namespace Toys
