/*
 * Keeps the clock of a repeating motion. Creation settles the cycle time and the starting phase,
 * the start passes both on to the sound, and each physics step advances the clock. Subclasses call
 * the base step first, then move the body to where `Travel` puts it.
 */
#include "game/gameplay/obstacles/ObstacleLoop.h"

#include "BrambleFramework/logging/LogWrap.h"
#include "BrambleFramework/util/Loading.h"
#include "engine/core/Time.h"
#include "engine/math/Random.h"
#include "game/gameplay/course/Difficulty.h"

namespace {

constexpr float FallbackCycle = 3;

} // namespace

void ObstacleLoop::OnCreate() {
    Obstacle::OnCreate();
    if (!Rbody) {
        Rbody = Owner().Add<RigidBody>();
        Rbody->SetKinematic(true);
    }

    CycleTime = Difficulty::RandLow(CycleMin, CycleMax);
    if (!Curve) {
        LogWrap::LogErrorFormat(this, "No curve linked on {0} - overridden to linear curve", Owner());
        Curve = Util::LoadResourceSO<TweenCurve>("Curves/LoopLinear");
    }
    // A zero would become the divisor in both the phase and the pitch.
    if (CycleTime == 0) {
        LogWrap::LogErrorFormat(this, "Cycle time of 0 detected on {0} - overridden to 3", Owner());
        CycleTime = FallbackCycle;
    }
    // Drawn now, since a pooled obstacle may not start until some later respawn.
    TimeCounter += Random::Shared().Range(0.f, CycleTime);
    // Replaces both draws, so the leader must have been created first. With a cycle of 4, a leader
    // at 1 and a lag of 0.25, (1 + 0.75 * 4) mod 4 = 0, a quarter of a cycle behind.
    if (Leader) {
        CycleTime = Leader->CycleTime;
        TimeCounter = std::fmod(Leader->TimeCounter + (1 - Lag) * CycleTime, CycleTime);
    }
}

void ObstacleLoop::OnStart() {
    InitShadow();
    // A cycle of 4 with a minimum of 3 plays at pitch 0.75.
    const float pitch = CycleMin / CycleTime;
    const float phase = float(TimeCounter) / CycleTime;
    SetAudio(pitch, phase);
    LogWrap::LogFormat(this, LogCat::Audio,
                       "{0}: CycleMin->Max {1}->{2}, CycleTime {3}, TimeStart {4}, Pitch {5}, SkipTo {6}", Owner(),
                       CycleMin, CycleMax, CycleTime, float(TimeCounter), pitch, phase);
}

void ObstacleLoop::OnPhysicsStep() {
    TimeCounter += Time::Delta();
}

float ObstacleLoop::Travel() const {
    return Curve ? Curve->Curve.Evaluate(GetPhase()) : 0;
}
