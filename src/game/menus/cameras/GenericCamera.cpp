/*
 * Switches a camera's parts on and off together, with the bloom also subject to the detail
 * setting. Activation reads that setting afresh, while detail events update a camera that is
 * already on.
 */
#include "game/menus/cameras/GenericCamera.h"

#include "engine/audio/AudioListener.h"
#include "engine/render/MobileBloom.h"
#include "engine/scene/SceneObject.h"
#include "game/foundation/Settings.h"
#include "game/foundation/events/EventManager.h"

void GenericCamera::OnCreate() {
    Cam = Owner().Get<Camera>();
    Bloom = Owner().Get<MobileBloom>();
    AudioListen = Owner().Get<AudioListener>();
}

void GenericCamera::OnEnable() {
    Listen(EventManager::OnDetail, &GenericCamera::OnDetail);
}

void GenericCamera::Activate() {
    Switch(true);
    BloomOn();
}

void GenericCamera::Deactivate() {
    Switch(false);
    BloomOff();
}

void GenericCamera::Switch(bool on) {
    Cam->SetEnabled(on);
    if (AudioListen)
        AudioListen->SetEnabled(on);
}

void GenericCamera::BloomOn() {
    if (Bloom)
        Bloom->SetEnabled(Settings::GetHighDetail());
}

void GenericCamera::BloomOff() {
    if (Bloom)
        Bloom->SetEnabled(false);
}

void GenericCamera::OnDetail(const DetailEventArgs& e) {
    // A disabled camera ignores the event, since its bloom must stay off; `Activate` reads the
    // setting itself later.
    if (Cam->IsEnabled() && Bloom)
        Bloom->SetEnabled(e.High);
}
