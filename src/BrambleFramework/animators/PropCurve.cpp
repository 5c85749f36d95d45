#include "BrambleFramework/animators/PropCurve.h"

#include "BrambleFramework/logging/LogWrap.h"
#include "BrambleFramework/tween/Cycle.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"

namespace {

constexpr std::string_view CrtRun = "Run";

} // namespace

void PropCurve::OnStart() {
    if (PlayOnStart)
        Play(0);
}

void PropCurve::Configure(TweenCurvePtr curve, float loopTime, bool playOnStart) {
    Curve = std::move(curve);
    LoopTime = loopTime;
    PlayOnStart = playOnStart;
    Init();
}

void PropCurve::Play(int loops) {
    Stop();
    if (Curve)
        StartRoutine(CrtRun, Run(loops));
    else
        LogWrap::LogErrorFormat("No curve found on {0}", Owner().Name);
}

void PropCurve::Stop() {
    StopRoutine(CrtRun);
}

Routine PropCurve::Run(int loops) {
    for (float elapsed = 0; ContinueLooping(elapsed, loops); elapsed += Time::Delta()) {
        // Over hours a growing float would become too coarse to count frames.
        if (loops <= 0 && LoopTime > 0 && elapsed > LoopTime)
            elapsed -= LoopTime;
        UpdateAnim(elapsed);
        co_await NextFrame();
    }
}

Vector3 PropCurve::GetVector3Curve(Vector3 from, Vector3 to, float time) const {
    if (!Curve || LoopTime == 0)
        return from;
    return LerpUnclamped(from, to, Curve->Curve.Evaluate(GetNormalisedTime(time)));
}

float PropCurve::GetNormalisedTime(float time) const {
    return CycleFraction(time, LoopTime);
}

bool PropCurve::ContinueLooping(float elapsed, int loops) const {
    return loops <= 0 || elapsed < LoopTime * float(loops);
}
