#pragma once

#include "content/sounds/Sound.h"
#include "content/sounds/synth/Foley.h"
#include "content/sounds/synth/Instruments.h"

/// How one sound effect is made.
struct Effect {
    Sound Name;
    float Seconds;
    float Decibels; ///< Its loudness, as `Synth::Level` measures it.
    Synth::Signal (*Make)(int take);
    int Takes = 1;
    float Accent = 0; ///< Seconds from its start to the moment that a cycle places.

    bool IsLoop() const { return ToString(Name).ends_with("Loop"); }
};

/// A steady sound is made this much longer than its loop, and fades over it at both ends.
inline constexpr float LoopOverlap = 0.25f;

/// Raises each take a little above the one before.
constexpr float Vary(int take) {
    return 1 + 0.06f * float(take);
}

std::vector<Effect> MenuEffects();
std::vector<Effect> RewardEffects();
std::vector<Effect> VersusEffects();
std::vector<Effect> RunEffects();
std::vector<Effect> ObstacleEffects();
