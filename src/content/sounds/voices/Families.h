#pragma once

#include "content/sounds/voices/Throat.h"
#include "engine/core/NamedEnum.h"

namespace Voices {

NAMED_ENUM(Family, Boy, Girl, Jolly, Robot, Critter, Snack, Beast, Cat, Dog, Bird, Pig, Sheep, Horse, Snake, Monster,
           Spook);

/// The voice that a family of avatars shares, and its takes of each cry.
struct Repertoire {
    Throat Voice;
    std::vector<Phrase> Jumps;
    std::vector<Phrase> Knockouts;
    std::vector<Phrase> Victories;
};

Repertoire RepertoireOf(Family family);

} // namespace Voices
