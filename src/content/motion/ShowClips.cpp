/*
 * Makes the clips for the title, its intro and the prize machine. The title's clips and the start
 * of the intro share one leaning pose, Tilted, whose sign chooses the side, so one function serves
 * drags both ways. The intro also moves and turns the root, on the same leap and landing times as
 * its poses, so these have to change together.
 */
#include "content/motion/ShowClips.h"

#include "content/motion/Stances.h"

using namespace Stances;

namespace ShowClips {
namespace {

/// Tilted to its left by `amount`, of which 1 is a lot, with both feet planted.
Stance Tilted(float amount) {
    // A negative amount leans to the right, and amounts beyond 1 are in use: Tugging asks for 1.2.
    return {.Hips = {0, 0, 9 * amount},
            .Chest = {0, 0, 9 * amount},
            .Head = {-4, 10 * amount, 7 * amount},
            .ArmL = {0, 30 - 12 * amount, 10},
            .ArmR = {0, 30 + 34 * amount, 10},
            .LegL = {14, 28, 6 - 8 * amount},
            .LegR = {14, 28, 6 + 8 * amount},
            .Shift = {-0.04f * amount, 0, 0}};
}

/// Heaving at the foot on its right (1) or left (-1).
Stance Tugging(float side) {
    // Starts from an exaggerated lean and replaces what the pull changes. The sign of `side` also
    // picks the one leg that is stretched out.
    Stance pose = Tilted(side * 1.2f);
    pose.Chest.y = 24 * side;
    pose.Head = {16, 14 * side, -8 * side};
    (side > 0 ? pose.LegR : pose.LegL) = {0, 0, 16, 28};
    pose.Squash = -0.6f;
    return pose;
}

} // namespace

AnimationClipPtr Dragged(float direction) {
    const auto flap = [=](float phase) {
        // A drag to the right gives a positive amount and so a lean to the left, against the pull.
        // It wavers between 0.88 and 1.12.
        Stance pose = Tilted(direction * (1 + 0.12f * Wave(phase)));
        pose.ArmL.Swing = 26 * Wave(phase);
        pose.ArmR.Swing = -26 * Wave(phase);
        return pose;
    };
    return WoundUp(Cycle(0.4f, flap), 3);
}

AnimationClipPtr Steadied(const Manner& manner, float direction) {
    // Swings past upright to -0.7, back to 0.3, and settles in the rest.
    const AnimationClipPtr clip = Perform({{0, Tilted(direction * 0.5f)},
                                           {0.16f, Tilted(direction * -0.7f)},
                                           {0.36f, Tilted(direction * 0.3f)},
                                           {0.62f, manner.Rest}});
    clip->AddEvent(0.16f, "DragStop");
    Blink(*clip, {0.2f});
    return WoundUp(clip, 2);
}

AnimationClipPtr Intro(const Manner& manner, Vector3 leap) {
    Stance puzzled = Tilted(0);
    puzzled.Chest.x = 16;
    puzzled.Head.x = 22;
    // The keys run forward in time only if IntroLeapTime is over 1.32 and the flight lasts more
    // than 0.6 s. The somersault stays at -360 after landing, since going back to 0 would unwind
    // it.
    const AnimationClipPtr clip = Perform({{0, manner.Rest},
                                           {0.3f, puzzled},
                                           {0.5f, Tugging(1)},
                                           {0.68f, Tugging(-1)},
                                           {0.84f, Tugging(1)},
                                           {0.98f, Tugging(-1)},
                                           {1.12f, Tugging(1)},
                                           {IntroLeapTime - 0.2f, Crouch},
                                           {IntroLeapTime - 0.08f, Crouch},
                                           {IntroLeapTime + 0.04f, Spring},
                                           {IntroLeapTime + 0.24f, Flipped(Tuck, -110)},
                                           {IntroLeapTime + 0.38f, Flipped(Tuck, -200)},
                                           {IntroLeapTime + 0.52f, Flipped(Tuck, -290)},
                                           {IntroLandTime - 0.08f, Flipped(Spring, -360)},
                                           {IntroLandTime + 0.06f, Flipped(Impact, -360)},
                                           {IntroLength, Flipped(Crouch, -360)}});
    clip->RootMove = [=](float seconds) {
        constexpr float Height = 1.3f;
        // The share of the flight that is over. Halfway, the arc adds its full 1.3 to the straight
        // line of the leap; at both ends it adds nothing, so the avatar lands exactly at `leap`.
        const float t = InverseLerp(IntroLeapTime, IntroLandTime, seconds);
        return leap * t + Axis::Up * (4 * Height * t * (1 - t));
    };
    // Turns the avatar about during the last part of the flight, so that it lands facing the other
    // way.
    clip->RootTurn = Tracks::Smooth({{IntroLeapTime + 0.4f, {}}, {IntroLandTime, {0, 180, 0}}});
    clip->AddEvent(0.4f, "Wriggle").AddEvent(IntroLandTime, "StepLeft").AddEvent(IntroLandTime + 0.04f, "StepRight");
    Blink(*clip, {0.25f, IntroLeapTime - 0.14f});
    return WoundUp(clip, 4);
}

AnimationClipPtr Greeting(const Manner& manner) {
    const auto wave = [rest = manner.Rest](float phase) {
        Stance pose = rest;
        const float bounce = Wave(phase * 2);
        pose.Hips.z = 4 + 3 * Wave(phase);
        // Added to the manner's own rest, so a zombie greets with its head still lolling. The left
        // arm isn't touched at all.
        pose.Head += Vector3{-6, 0, 8 + 4 * Wave(phase - 0.1f)};
        pose.ArmR = {0, 72 + 20 * Wave(phase * 3), 15};
        // Two bounces to three waves of the arm; both are whole numbers, so the loop closes.
        pose.LegL = pose.LegR = {14 + 12 * bounce, 28 + 24 * bounce, 8};
        pose.Squash = 0.25f * bounce;
        return pose;
    };
    const AnimationClipPtr clip = WoundUp(Cycle(1.3f, wave, 24), 3);
    Blink(*clip, {0.9f});
    return clip;
}

} // namespace ShowClips
