/*
 * Makes the clips for a run's special movements, which the run controller strings together. Loops
 * are functions of a phase sampled by Cycle, and one-off movements are timed poses joined by
 * Perform; both go through WoundUp. The one-off movements that end on the ground finish in the
 * manner's Rest, which gives the gait that follows a familiar pose to fade from. Blinks, footsteps
 * and root movement are set on the finished clip, in seconds from its start.
 */
#include "content/motion/RunClips.h"

#include "content/motion/Climb.h"
#include "content/motion/Stances.h"

using namespace Stances;

namespace RunClips {

AnimationClipPtr Uneasy() {
    const auto teeter = [](float phase) {
        const float sway = Wave(phase);
        // The chest and the spread of the arms follow the hips 0.12 of a loop late, which is 0.18
        // s.
        const float late = Wave(phase - 0.12f);
        // One arm rises as the other sinks, 68 against 16 at the extreme, while the legs tremble
        // eight times a loop.
        return Stance{.Hips = {6, 0, 7 * sway},
                      .Chest = {6, 0, 8 * late},
                      .Head = {14, 22 * Wave(phase - 0.2f), -10 * late},
                      .ArmL = {16 * Wave(phase * 3), 42 + 26 * late, 12},
                      .ArmR = {-16 * Wave(phase * 3), 42 - 26 * late, 12},
                      .LegL = {22, 42, -2 + 4 * Wave(phase * 8)},
                      .LegR = {22, 42, -2 + 4 * Wave(phase * 8)},
                      .Squash = 0.2f};
    };
    const AnimationClipPtr clip = WoundUp(Cycle(1.5f, teeter, 32), 2);
    Blink(*clip, {0.5f, 0.75f});
    return clip;
}

AnimationClipPtr Sidestep() {
    const auto shuffle = [](float phase) {
        const float apart = 0.5f + 0.5f * Wave(phase);
        // The two lifts are half a loop apart and clipped at 0, so that one foot stays down while
        // the other is raised.
        const float lead = std::max(0.f, Wave(phase + 0.25f));
        const float trail = std::max(0.f, Wave(phase - 0.25f));
        // The hips turn 78 degrees and the head turns 48 back, towards where the avatar is going.
        return Stance{.Hips = {0, 78, 5 * Wave(phase + 0.25f)},
                      .Chest = {-6, 0, 0},
                      .Head = {4, -48, 4 * Wave(phase)},
                      .ArmL = {-18, 34 + 16 * apart, 5},
                      .ArmR = {-18, 48 - 16 * apart, 5},
                      .LegL = {8 + 24 * lead, 16 + 48 * lead, 32 * apart},
                      .LegR = {8 + 24 * trail, 16 + 48 * trail, 26 * apart},
                      .Shift = {0, 0.04f * (1 - apart), 0},
                      .Squash = 0.3f * Wave(phase)};
    };
    return WithFootsteps(WoundUp(Cycle(0.38f, shuffle), 2));
}

AnimationClipPtr Jump() {
    Stance apex = Tuck;
    apex.Chest.x = 10;
    apex.Head.x = -12;
    apex.ArmL = apex.ArmR = {15, 55, 30};
    apex.LegR.Swing = 62;
    // A pose given twice is held between its two times. The controller may fade to Land from
    // halfway, at 0.25 s, so a short hop can end before the apex is reached.
    return WoundUp(Perform({{0, Spring}, {0.12f, Spring}, {0.34f, apex}, {0.5f, apex}}), 4);
}

AnimationClipPtr Fall() {
    const auto flail = [](float phase) {
        // The second angle runs a quarter of a loop ahead of the first, so the limb circles
        // instead of just swinging to and fro.
        const auto arm = [](float p) { return Stance::Arm{28 * Wave(p), 66 + 20 * Wave(p + 0.25f), 15}; };
        const auto leg = [](float p) { return Stance::Leg{16 + 26 * Wave(p), 34 + 26 * Wave(p + 0.25f), 12, 15}; };
        // Each arm shares its phase with the opposite leg.
        return Stance{.Hips = {-4, 0, 0},
                      .Chest = {0, 7 * Wave(phase), 0},
                      .Head = {12, 0, 4 * Wave(phase)},
                      .ArmL = arm(phase),
                      .ArmR = arm(phase + 0.5f),
                      .LegL = leg(phase + 0.5f),
                      .LegR = leg(phase),
                      .Shift = {0, 0.04f, 0},
                      .Squash = -0.45f};
    };
    return WoundUp(Cycle(0.36f, flail), 4);
}

AnimationClipPtr Land(const Manner& manner) {
    Stance rebound = manner.Rest;
    rebound.Squash = -0.35f;
    // A runner may leave after 0.35 of this clip, about 0.12 s, so the impact comes first and is
    // held for only 0.09 s.
    const AnimationClipPtr clip = Perform({{0, Impact}, {0.09f, Impact}, {0.24f, rebound}, {0.34f, manner.Rest}});
    // Both steps fall before a runner's early exit, so that they aren't cut off.
    clip->AddEvent(0.02f, "StepLeft").AddEvent(0.05f, "StepRight");
    return WoundUp(clip, 2);
}

AnimationClipPtr RunningCheer(const Manner& manner) {
    constexpr int Strides = 4;
    // Copies the function pointer, so that the lambda doesn't depend on `manner`, which is only a
    // reference.
    const auto wave = [stride = manner.Stride](float phase) {
        // Legs and squash stay those of the run. The phase goes up to 4 here, so a stride function
        // must repeat beyond 1: ToyStride and ZombieStride do, being made of Wave, but a Spell in
        // them would play in the first stride only.
        Stance pose = stride(phase * Strides);
        const float sway = Wave(phase * 2);
        pose.Hips.x = 2;
        pose.Chest = {-7, 0, 9 * sway};
        pose.Head = {-16, 0, 7 * Wave(phase * 2 - 0.1f)};
        pose.ArmL = {-10, 76 + 16 * Wave(phase * Strides), 10};
        pose.ArmR = {-10, 76 + 16 * Wave(phase * Strides + 0.5f), 10};
        pose.Shift.y *= 1.7f;
        return pose;
    };
    // Four times the run's length keeps the feet at their usual pace: 4 × 0.44 s is 1.76 s for the
    // toy.
    return WithFootsteps(WoundUp(Cycle(manner.Run->Length() * Strides, wave, 12 * Strides), 4), Strides);
}

AnimationClipPtr StandingCheer(const Manner& manner, float twirl) {
    // The first jump goes straight up. With the default twirl the second passes 60 and 240 degrees
    // and lands at 360, and the rest keeps that angle, because returning to 0 would spin the
    // avatar back. Only whole turns leave it facing as it began; 0 leaves the twirl out.
    return WoundUp(Perform({{0, manner.Rest},
                            {0.16f, Crouch},
                            {0.4f, Hooray},
                            {0.66f, Impact},
                            {0.8f, Turned(Spring, twirl / 6)},
                            {0.98f, Turned(Hooray, twirl * 2 / 3)},
                            {1.26f, Turned(Impact, twirl)},
                            {1.6f, Turned(manner.Rest, twirl)}}),
                   4);
}

AnimationClipPtr Climb(const Manner& manner) {
    constexpr Stance Hang{.Head = {-22, 0, 0},
                          .ArmL = {135, -5, 10},
                          .ArmR = {135, -5, 10},
                          .LegL = {40, 70, 6},
                          .LegR = {-8, 15, 4, 40},
                          .Squash = -0.6f};
    // The bent leg changes from pose to pose, left, right and left again, so that the avatar seems
    // to walk up the wall.
    constexpr Stance Scrabble{.Hips = {10, 0, -6},
                              .Chest = {10, 0, 0},
                              .Head = {-20, 0, 0},
                              .ArmL = {90, 10, 45},
                              .ArmR = {90, 10, 45},
                              .LegL = {-8, 15, 4, 40},
                              .LegR = {55, 90, 6}};
    constexpr Stance KneeUp{.Hips = {28, 0, 10},
                            .Chest = {18, 0, 0},
                            .Head = {-28, 0, 0},
                            .ArmL = {55, 0, 10},
                            .ArmR = {55, 0, 10},
                            .LegL = {85, 100, 22},
                            .LegR = {-20, 20, 4, 40},
                            .Squash = 0.3f};
    // The root waits until 0.04 s for the push-off. At 0.8 s it is fully up but only 0.44 on, and
    // the last key has to be exactly ClimbRise and ClimbReach, because ledges are built to them.
    const AnimationClipPtr clip =
        Perform({{0, Crouch}, {0.2f, Hang}, {0.42f, Scrabble}, {0.64f, KneeUp}, {0.84f, Crouch}, {1, manner.Rest}});
    // Up before on, so that the body never has to pass through the ledge.
    clip->RootMove = Tracks::Smooth({{0.04f, {}},
                                     {0.22f, {0, 0.34f * ClimbRise, 0.04f}},
                                     {0.42f, {0, 0.48f * ClimbRise, 0.06f}},
                                     {0.64f, {0, 0.88f * ClimbRise, 0.14f}},
                                     {0.8f, {0, ClimbRise, 0.55f * ClimbReach}},
                                     {1, {0, ClimbRise, ClimbReach}}});
    clip->AddEvent(0.82f, "StepLeft");
    return WoundUp(clip, 3);
}

AnimationClipPtr DiveRoll(const Manner& manner) {
    constexpr Stance Dive{.Head = {-28, 0, 0},
                          .ArmL = {150, 5, 0},
                          .ArmR = {150, 5, 0},
                          .LegL = {-10, 10, 6, 60},
                          .LegR = {-16, 25, 6, 60},
                          .Squash = -0.6f};
    // The angle only grows, from 55 to 360, so that the body keeps rolling the same way; a last
    // pose at 0 would unroll it. Unlike Climb, this clip sets no root movement.
    const AnimationClipPtr clip = Perform({{0, Crouch},
                                           {0.14f, Flipped(Dive, 55, 0.05f)},
                                           {0.28f, Flipped(Dive, 100, -0.05f)},
                                           {0.38f, Flipped(Tuck, 160, -0.06f)},
                                           {0.46f, Flipped(Tuck, 220, -0.26f)},
                                           {0.55f, Flipped(Tuck, 285, -0.3f)},
                                           {0.68f, Flipped(Crouch, 355)},
                                           {0.85f, Flipped(manner.Rest, 360)}});
    // The feet come down on either side of the crouch at 0.68 s, when the roll is all but
    // complete.
    clip->AddEvent(0.66f, "StepLeft").AddEvent(0.72f, "StepRight");
    return WoundUp(clip, 4);
}

} // namespace RunClips
