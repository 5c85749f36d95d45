/*
 * Loads the effect templates and spawns copies of them. `Init` has to run first: until then the
 * templates are empty, and spawning from them returns null instead of a copy.
 */
#include "game/gameplay/Vfx.h"

#include "BrambleFramework/util/Loading.h"
#include "game/menus/audio/AudioNode.h"

void Vfx::Init() {
    BigBallHit = Util::LoadResourceGO("VFX/BigBallHit");
    Confetti = Util::LoadResourceGO("VFX/Confetti");
    Dizzy = Util::LoadResourceGO("VFX/Dizzy");
    FireCalm = Util::LoadResourceGO("VFX/FireCalm");
    Fireworks = Util::LoadResourceGO("VFX/Fireworks");
    FireworkSingle = Util::LoadResourceGO("VFX/FireworkSingle");
    FireworkTrail = Util::LoadResourceGO("VFX/FireworkTrail");
    KnockoutHit = Util::LoadResourceGO("VFX/KnockoutHit");
    ObstacleBurst = Util::LoadResourceGO("VFX/ObstacleBurst");
    Shield = Util::LoadResourceGO("VFX/Shield");
    Teleport = Util::LoadResourceGO("VFX/Teleport");
}

SceneObject* SpawnEffect(const TemplatePtr& effect, Vector3 position, Quaternion rotation, SceneObject* parent) {
    return effect ? &effect->Instantiate(position, rotation, parent) : nullptr;
}

SceneObject* SpawnEffectWithSound(const TemplatePtr& effect, Vector3 position, Quaternion rotation,
                                  SceneObject* parent) {
    SceneObject* copy = SpawnEffect(effect, position, rotation, parent);
    // Stays null both when nothing was spawned and when the copy has no sound node; a silent copy
    // is still returned.
    if (AudioNode* sound = copy ? copy->Get<AudioNode>() : nullptr)
        sound->Play();
    return copy;
}

void ShowShieldBubble(Ref<SceneObject>& bubble, SceneObject& wearer, bool show) {
    // Acts only on a change, so repeated calls neither stack bubbles nor destroy one twice. With
    // the template missing, `bubble` stays empty and the next call to show tries again.
    if (show && !bubble) {
        bubble = SpawnEffect(Vfx::PfbShield(), wearer.Position(), wearer.Rotation(), &wearer);
    } else if (!show && bubble) {
        bubble->Destroy();
        // It lingers until the end of the frame, but must not take a second hit.
        bubble = nullptr;
    }
}
