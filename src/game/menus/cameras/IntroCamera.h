#pragma once

#include "engine/animation/ClipPlayer.h"
#include "game/menus/cameras/GenericCamera.h"

/// The camera of the intro: it rides an animated object while that plays, and then watches the avatar.
class IntroCamera : public GenericCamera {
public:
    Ref<ClipPlayer> Anim;
    Vector3 RotOffset{0, -90, 0}; ///< Euler angles added to those of the animated object.

    void Activate() override;

protected:
    void OnEnable() override;
    void OnLateFrame() override;

private:
    Ref<SceneObject> TfmPlayer;
};
