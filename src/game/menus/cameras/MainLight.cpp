/*
 * Switches its light between two intensities, once at creation from the stored option and then on
 * each detail event.
 */
#include "game/menus/cameras/MainLight.h"

#include "engine/scene/SceneObject.h"
#include "game/foundation/Settings.h"
#include "game/foundation/events/EventManager.h"

void MainLight::OnCreate() {
    Lit = Owner().Get<Light>();
    // Must be read before SetDetail overwrites it, as high detail restores this value.
    IntensityNormal = Lit->Intensity;
    SetDetail(Settings::GetHighDetail());
}

void MainLight::OnEnable() {
    Listen(EventManager::OnDetail, &MainLight::OnDetail);
}

void MainLight::OnDetail(const DetailEventArgs& e) {
    SetDetail(e.High);
}

void MainLight::SetDetail(bool high) {
    Lit->Intensity = high ? IntensityNormal : IntensityBloomOff;
}
