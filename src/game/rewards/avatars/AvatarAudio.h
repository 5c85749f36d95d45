#pragma once

#include "engine/audio/AudioClip.h"

#include <vector>

/// The sounds of one avatar. For each sound, one clip of its kind is chosen at random.
class AvatarAudio : public Asset {
public:
    float Pitch = 1; ///< Of every sound but the shield's.
    float HitsVol = 1;
    float JumpsVol = 1;
    float KnockoutsVol = 1;
    float ShieldVol = 1;
    float StepsVol = 1;
    float VictoriesVol = 1;
    std::vector<AudioClipPtr> Hits;
    std::vector<AudioClipPtr> Jumps;
    std::vector<AudioClipPtr> Knockouts;
    std::vector<AudioClipPtr> Steps;
    std::vector<AudioClipPtr> Victories;
    bool StepsSequential = false; ///< The steps are played in order instead.
};

using AvatarAudioPtr = std::shared_ptr<AvatarAudio>;
