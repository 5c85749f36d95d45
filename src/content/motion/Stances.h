/*
 * Holds ready-made stances as compile-time constants, with two helpers that derive variants from
 * them. A field that a stance leaves out stays 0, and the bare numbers follow the order of the
 * members: Swing, Raise, Bend for an arm and Swing, Knee, Spread, Toe for a leg. Tuck and Hooray
 * carry a Shift that holds them off the ground; the others leave it at 0, so ToPose stands them on
 * their lower foot.
 */
#pragma once

#include "content/motion/Stance.h"

/// The stances that several movements pass through.
namespace Stances {

/// Gathered for a leap.
inline constexpr Stance Crouch{.Hips = {18, 0, 0},
                               .Chest = {12, 0, 0},
                               .Head = {-18, 0, 0},
                               .ArmL = {-55, 0, 20},
                               .ArmR = {-55, 0, 20},
                               .LegL = {55, 100, 8},
                               .LegR = {55, 100, 8},
                               .Squash = 0.6f};

/// At full stretch, just off the ground.
inline constexpr Stance Spring{.Chest = {-7, 0, 0},
                               .Head = {-12, 0, 0},
                               .ArmL = {-10, 80, 10},
                               .ArmR = {-10, 80, 10},
                               .LegL = {-6, 0, 2, 50},
                               .LegR = {-14, 6, 2, 50},
                               .Squash = -0.9f};

/// Rolled into a ball.
inline constexpr Stance Tuck{.Hips = {8, 0, 0},
                             .Chest = {22, 0, 0},
                             .Head = {14, 0, 0},
                             .ArmL = {55, -5, 60},
                             .ArmR = {55, -5, 60},
                             .LegL = {88, 115, 10, 20},
                             .LegR = {88, 115, 10, 20},
                             .Shift = {0, 0.2f, 0},
                             .Squash = 0.2f};

/// Taking a landing.
inline constexpr Stance Impact{.Hips = {12, 0, 0},
                               .Chest = {10, 0, 0},
                               .Head = {-6, 0, 0},
                               .ArmL = {15, 35, 15},
                               .ArmR = {15, 35, 15},
                               .LegL = {58, 108, 18},
                               .LegR = {58, 108, 18},
                               .Squash = 1.1f};

/// A star jump.
inline constexpr Stance Hooray{.Chest = {-9, 0, 0},
                               .Head = {-14, 0, 0},
                               .ArmL = {-12, 88, 0},
                               .ArmR = {-12, 88, 0},
                               .LegL = {0, 12, 32, 25},
                               .LegR = {0, 12, 32, 25},
                               .Shift = {0, 0.34f, 0},
                               .Squash = -0.5f};

// Works on a copy, so the constant it is given stays as it was. The angle replaces any earlier
// Flip, but the lift adds to the stance's own: Tuck with a lift of 0.3 ends at a Shift.y of 0.5.
constexpr Stance Flipped(Stance stance, float degrees, float lift = 0) {
    stance.Flip = degrees;
    stance.Shift.y += lift;
    return stance;
}

// Adds to the yaw that is there, so calls can be nested: 90 and 90 make 180. The legs come round
// too, since ToPose takes only the bow and the tilt of the hips out of them.
constexpr Stance Turned(Stance stance, float degrees) {
    stance.Hips.y += degrees;
    return stance;
}

} // namespace Stances
