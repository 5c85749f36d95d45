#pragma once

#include "engine/render/Camera.h"

class AudioListener;
class DetailEventArgs;
class MobileBloom;

/// The base of the game's cameras: switches a camera, its bloom and its listener together. The last two are optional.
/// An override calls the base first.
class GenericCamera : public Component {
public:
    virtual void Activate();
    virtual void Deactivate();
    /// Switches the bloom on if the detail option allows it.
    void BloomOn();
    void BloomOff();

protected:
    void OnCreate() override;
    void OnEnable() override;

    bool IsShowing() const { return Cam && Cam->IsActiveAndEnabled(); }

    Ref<Camera> Cam;
    Ref<MobileBloom> Bloom;
    Ref<AudioListener> AudioListen;

private:
    void OnDetail(const DetailEventArgs& e);
    void Switch(bool on);
};
