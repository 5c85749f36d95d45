#pragma once

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

/// Rocks its object gently about where it was put, as on a swell. It is for looks alone.
class Bobbing : public Component {
public:
    float Rise = 0.05f; ///< Either way.
    float Tilt = 4;     ///< Degrees either way.
    float Period = 3;   ///< Seconds.

protected:
    void OnStart() override;
    void OnFrame() override;

private:
    Vector3 RestPosition{};
    Quaternion RestRotation = NoRotation;
    float Phase = 0;
};
