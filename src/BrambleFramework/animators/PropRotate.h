#pragma once

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

/// Spins its object steadily.
class PropRotate : public Component {
public:
    Vector3 Speed{}; ///< Degrees a second about the object's own axes.

    void Set(float x, float y, float z) { Speed = {x, y, z}; }

protected:
    void OnFrame() override;
};
