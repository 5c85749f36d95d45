#include "BrambleFramework/animators/PropRotateCurve.h"

#include "engine/scene/SceneObject.h"

void PropRotateCurve::Set(TweenCurvePtr curve, float loopTime, bool playOnStart, Vector3 offset) {
    Offset = offset;
    Configure(std::move(curve), loopTime, playOnStart);
}

void PropRotateCurve::Init() {
    FromRot = ToEuler(Owner().LocalRotation());
    ToRot = FromRot + Offset;
}

void PropRotateCurve::UpdateAnim(float elapsed) {
    Owner().SetLocalRotation(Euler(GetVector3Curve(FromRot, ToRot, elapsed)));
}
