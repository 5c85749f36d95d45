/*
 * Describes how the toy and the zombie stand and run, as functions from a phase to a Stance, and
 * turns them into looping clips. ToyManner and ZombieManner put an idle and a stride function
 * through Cycle and WoundUp, then add blinks to the idle and footsteps to the run. The bare stride
 * function goes out with the clips, so that other movements can build on it. A phase from 0 to 1
 * is one loop, and Wave gets whole multiples of it so that the end meets the start.
 */
#include "content/motion/Manner.h"

namespace {

constexpr Stance ToyRest{.ArmL = {0, -8, 15}, .ArmR = {0, -8, 15}, .LegL = {4, 8, 4}, .LegR = {4, 8, 4}};

constexpr Stance ZombieRest{.Hips = {4, 0, 0},
                            .Chest = {7, 0, -5},
                            .Head = {-8, 0, 17},
                            .ArmL = {92, -26, 0},
                            .ArmR = {76, -22, 0},
                            .LegL = {12, 22, 3},
                            .LegR = {-4, 6, 9}};

/// Rises from 0 to 1 and falls again between two phases.
float Spell(float phase, float from, float to) {
    // From 0.3 to 0.48, it climbs until 0.36, holds 1 until 0.42 and is back at 0 by 0.48. A span
    // shorter than 0.12 never reaches 1. It doesn't wrap round, so both ends belong within one
    // loop.
    return glm::smoothstep(from, from + 0.06f, phase) * (1 - glm::smoothstep(to - 0.06f, to, phase));
}

/// Two glances to the sides in four breaths.
Stance ToyIdle(float phase) {
    const float breath = Wave(phase * 4);
    // Head, arms and squash trail the breath by 0.15 of its length, about 0.2 s.
    const float late = Wave(phase * 4 - 0.15f);
    const float glance = Spell(phase, 0.3f, 0.48f) - Spell(phase, 0.68f, 0.86f);
    const Stance::Arm arm{2 * late, -6 - 5 * late, 18 + 6 * late};
    // The second angle stays at twice the first, from 3 and 6 up to 19 and 38.
    const Stance::Leg leg{11 + 8 * breath, 22 + 16 * breath, 5};
    return {.Hips = {0, 3 * glance, 2 * Wave(phase * 2)},
            .Chest = {2 * breath, 7 * glance, -1.5f * Wave(phase * 2)},
            .Head = {-4 + 2.5f * late, 17 * glance, -5 * glance},
            .ArmL = arm,
            .ArmR = arm,
            .LegL = leg,
            .LegR = leg,
            .Squash = 0.16f * late};
}

Stance::Leg RunningLeg(float phase) {
    // Clipped at 0, so that the extra bend comes in one half of the loop only.
    const float recovery = std::max(0.f, Wave(phase + 0.32f));
    return {10 + 58 * Wave(phase), 22 + 78 * recovery, 3, 12 - 32 * Wave(phase - 0.05f)};
}

Stance::Arm PumpingArm(float phase) {
    return {68 * Wave(phase) - 5, 16, 55 + 25 * Wave(phase - 0.08f)};
}

Stance ToyStride(float phase) {
    // Rises twice a loop, once for each leg. At 0 the body is down with a Squash of 0.35; at 1 it
    // is 0.13 up with -0.3.
    const float flight = 0.5f - 0.5f * Wave(phase * 2 + 0.25f);
    return {.Hips = {9, 11 * Wave(phase), 3 * Wave(phase + 0.25f)},
            .Chest = {5, -24 * Wave(phase), -2 * Wave(phase + 0.25f)},
            .Head = {-12 + 4 * Wave(phase * 2 + 0.1f), 10 * Wave(phase), 4 * Wave(phase + 0.1f)},
            .ArmL = PumpingArm(phase + 0.5f),
            .ArmR = PumpingArm(phase),
            .LegL = RunningLeg(phase),
            .LegR = RunningLeg(phase + 0.5f),
            .Shift = {0, 0.13f * flight, 0},
            .Squash = 0.35f - 0.65f * flight};
}

Stance ZombieIdle(float phase) {
    Stance pose = ZombieRest;
    pose.Hips.z = 5 * Wave(phase);
    pose.Chest += Vector3{3 * Wave(phase * 2), 8 * Wave(phase - 0.1f), 4 * Wave(phase - 0.1f)};
    // The spell tips the head from its resting 17 to about -9, sway aside, and lets it roll back.
    pose.Head += Vector3{5 * Wave(phase * 2 - 0.2f), 0, 9 * Wave(phase - 0.2f) - 26 * Spell(phase, 0.6f, 0.78f)};
    pose.ArmL.Swing += 8 * Wave(phase * 2);
    pose.ArmR.Swing -= 8 * Wave(phase * 2 - 0.1f);
    pose.Shift.x = -0.02f * Wave(phase);
    return pose;
}

/// The left leg stamps, and the right one is hauled round after it, stiff.
Stance ZombieStride(float phase) {
    // Brings the right leg's third angle from 6 up to 30 for half the loop, while the leg is
    // hauled round.
    const float haul = std::max(0.f, Wave(phase - 0.25f));
    return {.Hips = {10, 16 * Wave(phase), 10 * Wave(phase - 0.25f)},
            .Chest = {8 + 7 * Wave(phase - 0.1f), -12 * Wave(phase), 6 * Wave(phase - 0.35f)},
            .Head = {-16 + 8 * Wave(phase - 0.25f), 0, 10 + 13 * Wave(phase - 0.45f)},
            .ArmL = {104 + 13 * Wave(phase - 0.3f), -20, 0},
            .ArmR = {96 - 13 * Wave(phase - 0.2f), -16, 0},
            .LegL = RunningLeg(phase),
            .LegR = {-8 - 36 * Wave(phase), 4, 6 + 24 * haul, 22},
            .Shift = {-0.04f * Wave(phase - 0.25f), 0.07f * std::max(0.f, Wave(phase)), 0},
            .Squash = 0.3f * Wave(phase - 0.25f)};
}

} // namespace

AnimationClipPtr WithFootsteps(AnimationClipPtr clip, int strides) {
    // A 0.44 s clip of one stride gets its steps at 0.176 s and 0.396 s. The clip is changed in
    // place and the same pointer returned.
    const float stride = clip->Length() / float(strides);
    for (int i = 0; i < strides; ++i)
        clip->AddEvent(stride * (float(i) + 0.4f), "StepLeft").AddEvent(stride * (float(i) + 0.9f), "StepRight");
    return clip;
}

Manner ToyManner() {
    const AnimationClipPtr idle = WoundUp(Cycle(5.6f, ToyIdle, 48), 1);
    // In seconds of the 5.6 s loop: 2.65 and 4.75 fall as the two glances end, and 5.0 makes the
    // last a double blink.
    Blink(*idle, {0.9f, 2.65f, 4.75f, 5.0f});
    return {ToyRest, idle, WithFootsteps(WoundUp(Cycle(0.44f, ToyStride), 3)), ToyStride};
}

Manner ZombieManner() {
    const AnimationClipPtr idle = WoundUp(Cycle(3.6f, ZombieIdle, 32), 0.5f);
    // Comes just after the head starts to tip, at 0.6 of 3.6 s.
    Blink(*idle, {2.2f});
    return {ZombieRest, idle, WithFootsteps(WoundUp(Cycle(0.56f, ZombieStride), 2)), ZombieStride};
}
