#pragma once

#include "BrambleFramework/tween/TweenCurve.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"

/// The base of the animators that move, turn or scale their object along a curve, in game time.
class PropCurve : public Component {
public:
    TweenCurvePtr Curve;     ///< Over one cycle.
    float LoopTime = 3;      ///< Seconds a cycle.
    bool PlayOnStart = true; ///< Plays for ever from the component's start.

    /// Starts afresh and runs `loops` cycles, or for ever with 0. The object keeps the value of the last frame.
    void Play(int loops);
    void Stop();
    /// Goes back to the value at the start of a cycle.
    void ResetAnim() { UpdateAnim(0); }
    /// Takes the object's present state as the start of the animation.
    virtual void Init() = 0;

    Vector3 GetVector3Curve(Vector3 from, Vector3 to, float time) const;
    float GetNormalisedTime(float time) const;
    bool ContinueLooping(float elapsed, int loops) const;

protected:
    void OnCreate() override { Init(); }
    void OnStart() override;
    virtual void UpdateAnim(float elapsed) = 0;
    void Configure(TweenCurvePtr curve, float loopTime, bool playOnStart);

private:
    Routine Run(int loops);
};
