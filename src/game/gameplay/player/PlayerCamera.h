#pragma once

#include "game/menus/cameras/GenericCamera.h"

/// The run camera. It moves with the avatar at once; only changes of framing are smoothed.
class PlayerCamera : public GenericCamera {
public:
    Vector3 PrimOffset{-3, 6, -0.75f}; ///< Of the camera from the avatar.
    Vector3 PrimLookAt{3, 0, 1};       ///< Of the point it looks at from the avatar.
    Vector3 AddOffset{};               ///< What zoom triggers add to each.
    Vector3 AddLookAt{};
    float SmoothTime = 1.5f; ///< Seconds that a change of framing takes.

    void Activate() override;
    void Deactivate() override;
    /// Returns to the primary framing.
    void Reset(bool instant);
    void SetAddOffset(Vector3 offset) { AddOffset = offset; }
    void SetAddLookAt(Vector3 offset) { AddLookAt = offset; }

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnLateFrame() override;

private:
    Vector3 Offset{};
    Vector3 LookAt{};
    Vector3 VelOffset{};
    Vector3 VelLookAt{};
    Ref<SceneObject> TfmPlayer;
};
