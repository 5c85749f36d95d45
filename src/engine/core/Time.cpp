/*
 * Advances the game's clocks once a frame and splits game time into fixed physics steps:
 * `BeginFrame` moves the frame clock, then repeated calls of `NextPhysicsStep` let the physics
 * clock catch up.
 */
#include "engine/core/Time.h"

#include <algorithm>
#include <atomic>
#include <chrono>

namespace {

const auto ProgramStart = std::chrono::steady_clock::now();
std::atomic<bool> FollowsWallClock = false;
std::atomic<double> CountedRealTime = 0;

} // namespace

float Time::PhysicsBlend() {
    // With a step of 0.02, a frame at 0.05 and physics at 0.04 give 0.5.
    return std::clamp(float(FrameNow - PhysicsNow) / StepDelta, 0.f, 1.f);
}

double Time::RealSinceStartup() {
    if (!FollowsWallClock)
        return CountedRealTime;
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - ProgramStart).count();
}

void Time::Reset(bool followWallClock) {
    FollowsWallClock = followWallClock;
    CountedRealTime = FrameNow = PhysicsNow = UnscaledFrameNow = 0;
    FrameDelta = UnscaledFrameDelta = 0;
    Frames = 0;
    Scale = 1;
    FixedStep = StepDelta = DefaultFixedStep;
}

void Time::BeginFrame(float realDelta) {
    ++Frames;
    // Takes the whole delta, where the game clocks below take the capped one.
    CountedRealTime = CountedRealTime + realDelta;
    UnscaledFrameDelta = std::min(realDelta, MaxDelta);
    UnscaledFrameNow += UnscaledFrameDelta;
    FrameDelta = UnscaledFrameDelta * Scale;
    FrameNow += FrameDelta;
}

bool Time::NextPhysicsStep() {
    // Rounding must not push a step that ends exactly with the frame into the next one.
    constexpr double Slack = 1e-7;
    // A step of zero would never catch up with the frame, so it yields no steps.
    InPhysicsStep = FixedStep > 0 && PhysicsNow + FixedStep <= FrameNow + Slack;
    if (InPhysicsStep) {
        StepDelta = FixedStep;
        PhysicsNow += FixedStep;
    }
    return InPhysicsStep;
}
