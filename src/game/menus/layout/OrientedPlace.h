#pragma once

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

/// Gives an element one place on an upright screen and another on a screen on its side.
class OrientedPlace : public Component {
public:
    Vector2 Portrait{}; ///< Anchored positions.
    Vector2 Landscape{};
    float LandscapeScale = 1;

protected:
    void OnEnable() override { Apply(); }
    void OnLateFrame() override { Apply(); }

private:
    void Apply();
};
