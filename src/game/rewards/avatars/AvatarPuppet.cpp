/*
 * Destroys a puppet's avatar and stand, clearing each reference first, so repeating it does
 * nothing.
 */
#include "game/rewards/avatars/AvatarPuppet.h"

#include "engine/scene/SceneObject.h"

void AvatarPuppet::Destroy() {
    for (Ref<SceneObject>* part : {&Avatar, &Magnet})
        if (const Ref<SceneObject> object = std::exchange(*part, nullptr))
            object->Destroy();
}
