#pragma once

#include "engine/math/Color.h"
#include "engine/render/Enrolled.h"
#include "engine/scene/Component.h"

enum class LightType {
    Directional, ///< The key light, shining along its object's +z. The oldest enabled one counts.
    Point,       ///< A glow round its object, worked out at the vertices. The few nearest the camera count.
};

/// Lights the scene. Without a directional light, a default one shines from above.
class Light : public Component, public Enrolled<Light> {
public:
    static constexpr Color Daylight = Hex(0xFFFBF2);

    LightType Type = LightType::Directional;
    Color Tint = Daylight;
    float Intensity = 1; ///< At 1, a face turned to the key light shows its paint at full brightness.
    float Range = 4;     ///< Where a point light has faded to nothing.
};
