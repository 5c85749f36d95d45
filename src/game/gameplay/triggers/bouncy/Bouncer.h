#pragma once

#include "BrambleFramework/tween/TweenCurve.h"
#include "engine/audio/AudioSource.h"

class PropScale;

/// The settings, the sound and the squash that trampolines and big balls share.
class Bouncer {
public:
    float JumpMult = 1;  ///< Multiplies the jump force of an avatar on its feet.
    float Impulse = 250; ///< For a ragdoll; it shrinks with each bounce.
    AudioClipPtr Clip;
    TweenCurvePtr Curve; ///< Of the squash.
    float AnimTime = 1;  ///< Seconds that the squash lasts.
    Vector3 AnimScale{1.2f, 0.8f, 1.2f};

protected:
    void AddSound(SceneObject& owner);
    /// Returns the themed mesh of `owner`, which is what gets squashed.
    SceneObject* AddSquash(const SceneObject& owner);
    void SoundAndSquash();

    double LastCollision = 0; ///< Game time of the last bounce.

private:
    Ref<AudioSource> AudioSrc;
    Ref<PropScale> ScaleAnim;
};
