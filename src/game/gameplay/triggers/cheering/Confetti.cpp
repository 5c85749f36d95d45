/*
 * Plays the sound if there is one and fires a single cannon, skipping an empty entry; the caller
 * keeps the index within TfmVfx.
 */
#include "game/gameplay/triggers/cheering/Confetti.h"

#include "game/gameplay/Vfx.h"
#include "game/menus/audio/AudioNode.h"

void Confetti::PlaySound() const {
    if (AudVfx)
        AudVfx->Play();
}

void Confetti::Burst(std::size_t index, SceneObject& parent) const {
    if (const Ref<SceneObject>& cannon = TfmVfx[index])
        SpawnEffect(Vfx::PfbConfetti(), cannon->Position(), cannon->Rotation(), &parent);
}
