#pragma once

#include "engine/scene/Template.h"

/// The templates of the effects, loaded once for all who spawn them. One that is missing stays empty.
class Vfx {
public:
    Vfx() = delete;

    static void Init();

    static const TemplatePtr& PfbBigBallHit() { return BigBallHit; }
    static const TemplatePtr& PfbConfetti() { return Confetti; }
    static const TemplatePtr& PfbDizzy() { return Dizzy; }
    static const TemplatePtr& PfbFireCalm() { return FireCalm; }
    static const TemplatePtr& PfbFireworks() { return Fireworks; }
    static const TemplatePtr& PfbFireworkSingle() { return FireworkSingle; }
    static const TemplatePtr& PfbFireworkTrail() { return FireworkTrail; }
    static const TemplatePtr& PfbKnockoutHit() { return KnockoutHit; }
    static const TemplatePtr& PfbObstacleBurst() { return ObstacleBurst; }
    static const TemplatePtr& PfbShield() { return Shield; }
    static const TemplatePtr& PfbTeleport() { return Teleport; }

private:
    static inline TemplatePtr BigBallHit, Confetti, Dizzy, FireCalm, Fireworks, FireworkSingle, FireworkTrail,
        KnockoutHit, ObstacleBurst, Shield, Teleport;
};

/// Makes a copy of an effect at a place in the world; nothing if its template is missing.
SceneObject* SpawnEffect(const TemplatePtr& effect, Vector3 position, Quaternion rotation = NoRotation,
                         SceneObject* parent = nullptr);
/// The same, and plays the effect's sound node if it has one.
SceneObject* SpawnEffectWithSound(const TemplatePtr& effect, Vector3 position, Quaternion rotation = NoRotation,
                                  SceneObject* parent = nullptr);
/// Puts a shield's bubble round `wearer`, or takes it away. `bubble` is empty as soon as there is none.
void ShowShieldBubble(Ref<SceneObject>& bubble, SceneObject& wearer, bool show);
