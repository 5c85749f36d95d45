#pragma once

#include "engine/math/Color.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"

/// A line that helps a developer see a direction. It shows on the editor device only.
class DebugRay : public Component {
public:
    static void Draw(Vector3 origin, Vector3 direction, Color color, float seconds);

private:
    Routine Expire(float seconds);
};
