#pragma once

#include "game/menus/cameras/GenericCamera.h"

/// The camera of the title screen, on between runs.
class MainMenuCamera : public GenericCamera {
protected:
    void OnCreate() override;
    void OnEnable() override;
};
