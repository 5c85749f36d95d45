#pragma once

#include "content/motion/Manner.h"

/// The movements of a run, apart from standing and running.
namespace RunClips {

/// Teetering on a narrow place.
AnimationClipPtr Uneasy();
/// Shuffling along with its back to a wall on its left.
AnimationClipPtr Sidestep();
AnimationClipPtr Jump();
AnimationClipPtr Fall();
AnimationClipPtr Land(const Manner& manner);
/// Waving both arms without breaking stride.
AnimationClipPtr RunningCheer(const Manner& manner);
/// Two jumps for joy on the spot, the second turning the avatar about itself by `twirl` degrees.
AnimationClipPtr StandingCheer(const Manner& manner, float twirl = 360);
/// Carries the avatar up by `ClimbRise` and on by `ClimbReach`.
AnimationClipPtr Climb(const Manner& manner);
AnimationClipPtr DiveRoll(const Manner& manner);

} // namespace RunClips
