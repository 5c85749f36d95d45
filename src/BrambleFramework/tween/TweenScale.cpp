/*
 * Scales an element between two absolute sizes, so the scale it has beforehand plays no part.
 */
#include "BrambleFramework/tween/TweenScale.h"

Tween& TweenScale::Set(Vector3 from, Vector3 to) {
    FromScale = from;
    ToScale = to;
    return Enable();
}

void TweenScale::Apply(float time) {
    Element->SetLocalScale(GetVector3(FromScale, ToScale, time));
}

Tween::Readout TweenScale::Read() const {
    return {Show(FromScale), Show(ToScale), Show(Element->LocalScale())};
}
