#include "BrambleFramework/animators/PropScale.h"

#include "engine/scene/SceneObject.h"

void PropScale::Set(TweenCurvePtr curve, float loopTime, bool playOnStart, Vector3 target) {
    Target = target;
    Configure(std::move(curve), loopTime, playOnStart);
}

void PropScale::Init() {
    FromScale = Owner().LocalScale();
    ToScale = Target;
}

void PropScale::UpdateAnim(float elapsed) {
    Owner().SetLocalScale(GetVector3Curve(FromScale, ToScale, elapsed));
}
