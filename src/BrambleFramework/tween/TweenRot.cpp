/*
 * Turns an element by blending Euler angles. Prepare adds the relative angles to the current ones,
 * and Apply writes the blend back as a rotation. Finish also stops AudStart.
 */
#include "BrambleFramework/tween/TweenRot.h"

#include "BrambleFramework/audio/AudioWrap.h"

Tween& TweenRot::Set(Vector3 from, Vector3 to) {
    FromRelRot = from;
    ToRelRot = to;
    return Enable();
}

bool TweenRot::Prepare() {
    const Vector3 editorRot = ToEuler(Element->LocalRotation());
    FromRot = editorRot + FromRelRot;
    ToRot = editorRot + ToRelRot;
    return true;
}

void TweenRot::Apply(float time) {
    // Blending angles rather than rotations lets a run from 0 to 360 make a full turn.
    Element->SetLocalRotation(Euler(GetVector3(FromRot, ToRot, time)));
}

void TweenRot::Finish() {
    Tween::Finish();
    AudioWrap::Stop(AudStart);
}

Tween::Readout TweenRot::Read() const {
    return {Show(FromRot), Show(ToRot), Show(ToEuler(Element->LocalRotation()))};
}
