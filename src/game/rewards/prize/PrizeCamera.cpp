/*
 * Switches the prize camera on and off with the prize event. Closing also ends the zoom and
 * returns the camera to the position it had at creation, so the next opening starts from there.
 */
#include "game/rewards/prize/PrizeCamera.h"

#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"
#include "game/foundation/events/EventManager.h"

void PrizeCamera::OnCreate() {
    GenericCamera::OnCreate();
    StartPos = Owner().Position();
}

void PrizeCamera::OnEnable() {
    GenericCamera::OnEnable();
    Listen(EventManager::OnPrize, &PrizeCamera::OnPrize);
}

void PrizeCamera::OnPrize(const PrizeEventArgs& e) {
    if (e.Open)
        Activate();
    else
        Deactivate();
}

void PrizeCamera::Deactivate() {
    GenericCamera::Deactivate();
    ZoomReset();
}

void PrizeCamera::ZoomReset() {
    Zooming = false;
    Owner().SetPosition(StartPos);
}

void PrizeCamera::OnLateFrame() {
    // Covers a share of the remaining distance each frame, so the glide slows as it nears the
    // target: at 60 frames a second and a speed of 10, one sixth a frame.
    if (Zooming)
        Owner().SetPosition(Lerp(Owner().Position(), ZoomTarget->Position(), Time::Delta() * ZoomSpeed));
}
