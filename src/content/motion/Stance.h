#pragma once

#include "engine/animation/AnimationClip.h"

/// An avatar's whole pose in an animator's words, with angles in degrees. Left and right take the same signs.
struct Stance {
    struct Arm {
        float Swing = 0; ///< Forwards.
        float Raise = 0; ///< Sideways; at about 50 the arm is level.
        float Bend = 0;
    };

    struct Leg {
        float Swing = 0; ///< Forwards from straight down, however far the hips lean.
        float Knee = 0;
        float Spread = 0;
        float Toe = 0; ///< Downwards from a level sole.
    };

    /// Turns are Euler angles: x bows, y turns to the right, z tilts to the left.
    Vector3 Hips{};
    Vector3 Chest{};
    Vector3 Head{};
    Arm ArmL{};
    Arm ArmR{};
    Leg LegL{};
    Leg LegR{};
    Vector3 Shift{};  ///< From where the lower foot would just touch the ground.
    float Squash = 0; ///< 1 is a hard landing; below 0 it stretches.
    float Flip = 0;   ///< Head over heels, legs and all.

    FigurePose ToPose() const;
};

/// A stance at a moment of a clip.
struct Beat {
    float Time = 0;
    Stance Pose;
};

/// A clip that flows through `beats` and ends on the last.
AnimationClipPtr Perform(const std::vector<Beat>& beats);

/// A loop of `seconds` through the stances that `at` gives for the phases from 0 to 1.
AnimationClipPtr Cycle(float seconds, const std::function<Stance(float phase)>& at, int samples = 16);

/// Sets an avatar's key, propeller, tail and wings going. `vigour` is about 1 at rest and 3 in a run.
AnimationClipPtr WoundUp(AnimationClipPtr clip, float vigour);

/// Shuts the eyes for a moment at each of `times`.
void Blink(AnimationClip& clip, const std::vector<float>& times);

/// A sine with a period of 1.
inline float Wave(float phase) {
    return std::sin(phase * 2 * Pi);
}
