#pragma once

#include "game/menus/cameras/GenericCamera.h"

class PrizeEventArgs;

/// Shows the prize machine while that is open, and glides in on the prize.
class PrizeCamera : public GenericCamera {
public:
    Ref<SceneObject> ZoomTarget;
    float ZoomSpeed = 10; ///< How fast it closes in on the target, a second.

    void Deactivate() override;
    void ZoomIn() { Zooming = true; }
    void ZoomReset();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnLateFrame() override;

private:
    void OnPrize(const PrizeEventArgs& e);

    Vector3 StartPos{};
    bool Zooming = false;
};
