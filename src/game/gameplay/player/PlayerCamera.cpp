/*
 * Frames the avatar with two smoothed vectors, the camera's offset and the point it looks at, both
 * relative to the avatar. `Activate` finds the avatar, and each late frame eases the vectors
 * towards the primary framing plus what is added. A knockout ends this and snaps the framing back.
 */
#include "game/gameplay/player/PlayerCamera.h"

#include "engine/core/Time.h"
#include "engine/scene/Scene.h"
#include "game/foundation/events/EventManager.h"
#include "game/gameplay/Layers.h"

void PlayerCamera::OnCreate() {
    GenericCamera::OnCreate();
    Reset(true);
}

void PlayerCamera::OnEnable() {
    GenericCamera::OnEnable();
    Listen(EventManager::OnGame, &PlayerCamera::Activate);
    Listen(EventManager::OnRevive, &PlayerCamera::Activate);
    Listen(EventManager::OnKnockout, &PlayerCamera::Deactivate);
}

void PlayerCamera::Activate() {
    GenericCamera::Activate();
    TfmPlayer = Scene::FindWithTag(Tags::Player);
}

void PlayerCamera::Deactivate() {
    GenericCamera::Deactivate();
    Reset(true);
}

void PlayerCamera::Reset(bool instant) {
    // Without `instant` only the targets change, and later frames ease the picture back.
    AddOffset = AddLookAt = {};
    if (!instant)
        return;
    Offset = PrimOffset;
    LookAt = PrimLookAt;
    // Speed left over from the smoothing would carry the framing off its target again.
    VelOffset = VelLookAt = {};
}

void PlayerCamera::OnLateFrame() {
    if (!IsShowing() || !TfmPlayer)
        return;
    Offset = SmoothDamp(Offset, PrimOffset + AddOffset, VelOffset, SmoothTime, Time::Delta());
    LookAt = SmoothDamp(LookAt, PrimLookAt + AddLookAt, VelLookAt, SmoothTime, Time::Delta());
    // From the offsets alone: far down the course, the difference of two positions would make the picture tremble.
    Owner().SetPose(TfmPlayer->Position() + Offset, LookRotation(LookAt - Offset));
}
