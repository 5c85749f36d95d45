/*
 * Switches itself on at the intro and off when the game starts. Late in each frame it copies the
 * pose of the animated object, or turns towards the player that was looked up on activation.
 */
#include "game/menus/cameras/IntroCamera.h"

#include "engine/scene/Scene.h"
#include "game/foundation/events/EventManager.h"
#include "game/gameplay/Layers.h"

void IntroCamera::OnEnable() {
    GenericCamera::OnEnable();
    Listen(EventManager::OnIntro, &IntroCamera::Activate);
    Listen(EventManager::OnGame, &IntroCamera::Deactivate);
}

void IntroCamera::Activate() {
    GenericCamera::Activate();
    TfmPlayer = Scene::FindWithTag(Tags::Player);
}

void IntroCamera::OnLateFrame() {
    if (!IsShowing())
        return;
    if (Anim && Anim->IsPlaying()) {
        const Vector3 angles = ToEuler(Anim->Owner().Rotation());
        // The object's own z angle is dropped: angles (10, 80, 5) with the default offset give
        // (10, -10, 0).
        Owner().SetPose(Anim->Owner().Position(), Euler(Vector3{angles.x, angles.y, 0} + RotOffset));
    } else if (TfmPlayer) {
        Owner().LookAt(TfmPlayer->Position());
    }
}
