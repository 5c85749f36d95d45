#pragma once

#include "content/motion/Stance.h"

/// What sets one family of avatars' way of moving apart. The acrobatics are the same for all.
struct Manner {
    Stance Rest; ///< What every one-off movement returns to.
    AnimationClipPtr Idle;
    AnimationClipPtr Run;
    Stance (*Stride)(float phase); ///< The run, for movements that are made while running.
};

/// A perky wind-up toy.
Manner ToyManner();
/// Arms out, head lolling, one leg dragged.
Manner ZombieManner();

/// Adds footsteps to a clip of `strides` pairs of steps; each pair begins with the left leg passing under the body.
AnimationClipPtr WithFootsteps(AnimationClipPtr clip, int strides = 1);
