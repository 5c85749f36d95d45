#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"

/// The mixer groups and clips that the whole game shares.
class AudioBank : public Asset {
public:
    static constexpr std::string_view Path = "Audio/Bank/AudioBank";

    /// Empty until `Init`.
    static inline std::shared_ptr<AudioBank> Get;

    static void Init();

    AudioMixerPtr AudMixer;
    AudioMixerGroupPtr GrpAvatar;
    AudioMixerGroupPtr GrpMusic;
    AudioMixerGroupPtr GrpObstacle; ///< Obstacles and course triggers.
    AudioMixerGroupPtr GrpSfx;      ///< Whatever has no group of its own, such as the foe.
    AudioMixerGroupPtr GrpUI;

    AudioClipPtr ButtonDown;
    AudioClipPtr ButtonUp;
    AudioClipPtr ShieldBreak;
    AudioClipPtr Wriggle; ///< The avatar's struggle in the intro.
    float WriggleVol = 1;
};
