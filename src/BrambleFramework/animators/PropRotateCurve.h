#pragma once

#include "BrambleFramework/animators/PropCurve.h"

/// Turns its object along a curve.
class PropRotateCurve : public PropCurve {
public:
    Vector3 Offset{}; ///< Degrees added to the Euler angles at the curve's value 1.

    /// Sets everything, and starts from the object as it is now.
    void Set(TweenCurvePtr curve, float loopTime, bool playOnStart, Vector3 offset);
    void Init() override;

protected:
    void UpdateAnim(float elapsed) override;

private:
    Vector3 FromRot{};
    Vector3 ToRot{};
};
