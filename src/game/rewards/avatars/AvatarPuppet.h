#pragma once

#include "engine/animation/Animator.h"

/// One avatar of the title screen's row, on its stand.
struct AvatarPuppet {
    static inline std::int32_t HashDrag = 0; ///< The animator parameter that follows the row's speed.

    static void Init() { HashDrag = AnimatorHash("Drag"); }
    void Destroy();

    int Idx = 0;
    Ref<SceneObject> Avatar;
    Ref<Animator> Anim;
    const AnimatorController* IntroRacId = nullptr; ///< Only ever compared: the controller that it began with.
    Ref<SceneObject> Magnet;
    Ref<SceneObject> MidCog;
    Ref<SceneObject> OuterCog;
};
