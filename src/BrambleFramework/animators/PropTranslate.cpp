#include "BrambleFramework/animators/PropTranslate.h"

#include "engine/scene/SceneObject.h"

void PropTranslate::Set(TweenCurvePtr curve, float loopTime, bool playOnStart, Vector3 offset) {
    Offset = offset;
    Configure(std::move(curve), loopTime, playOnStart);
}

void PropTranslate::Init() {
    FromPos = Owner().LocalPosition();
    ToPos = FromPos + Offset;
}

void PropTranslate::UpdateAnim(float elapsed) {
    Owner().SetLocalPosition(GetVector3Curve(FromPos, ToPos, elapsed));
}
