#pragma once

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

class LineRenderer;

/// A gun that follows the player, and whose beam throws them into the air.
class DebugLaser : public Component {
public:
    Ref<SceneObject> TfmPlayer;
    Ref<LineRenderer> Line; ///< The beam; its object is the muzzle.

    /// Fires a shot, beside any that are under way.
    void Activate() { StartRoutine(Shoot()); }
    void Deactivate();

protected:
    void OnFrame() override;

private:
    Routine Shoot();
    /// Moves one end of the beam along the ray.
    Routine Sweep(int end, Ray ray, float distance);
    void Blast(Vector3 point) const;
};
