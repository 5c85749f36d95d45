#pragma once

#include "BrambleFramework/animators/PropCurve.h"

/// Scales its object along a curve.
class PropScale : public PropCurve {
public:
    Vector3 Target{1}; ///< The local scale at the curve's value 1.

    /// Sets everything, and starts from the object as it is now.
    void Set(TweenCurvePtr curve, float loopTime, bool playOnStart, Vector3 target);
    void Init() override;

protected:
    void UpdateAnim(float elapsed) override;

private:
    Vector3 FromScale{1};
    Vector3 ToScale{1};
};
