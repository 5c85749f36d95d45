/*
 * Sets up a sound source and a squash animation for an owner, and plays both together on a bounce.
 */
#include "game/gameplay/triggers/bouncy/Bouncer.h"

#include "BrambleFramework/animators/PropScale.h"
#include "BrambleFramework/audio/AudioWrap.h"
#include "game/foundation/resources/ThemedAsset.h"
#include "game/menus/audio/AudioBank.h"

void Bouncer::AddSound(SceneObject& owner) {
    AudioSrc = AudioWrap::AddSource(owner, AudioBank::Get->GrpObstacle, 2, 5, 1);
}

SceneObject* Bouncer::AddSquash(const SceneObject& owner) {
    // Without a themed asset or its mesh there is no animation: null is returned and ScaleAnim
    // stays empty, which SoundAndSquash allows for.
    const auto* asset = owner.Get<ThemedAsset>();
    SceneObject* mesh = asset ? asset->ThemedMesh.Get() : nullptr;
    if (mesh) {
        ScaleAnim = mesh->Add<PropScale>();
        ScaleAnim->Set(Curve, AnimTime, false, AnimScale);
    }
    return mesh;
}

void Bouncer::SoundAndSquash() {
    AudioWrap::Play(AudCat::Sfx, AudioSrc, Clip);
    if (ScaleAnim)
        ScaleAnim->Play(1);
}
