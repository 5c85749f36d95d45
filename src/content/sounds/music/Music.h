#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/core/NamedEnum.h"

/// The run's music, as one clip a bar under "Audio/Music/".
namespace Music {

NAMED_ENUM(Track, Calm, Intense, Percussion);

void Register();
std::vector<AudioClipPtr> Bars(Track track);

} // namespace Music
