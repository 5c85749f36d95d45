#pragma once

#include "engine/math/Color.h"

/// The sky, the fog and the light that comes from all round. A theme assigns to `Current`.
struct Atmosphere {
    Color Sky = Hex(0x3FA9F5);        ///< Overhead.
    Color Horizon = Hex(0xCFF1FF);    ///< Also the colour of the fog, and of everything below the horizon.
    Color SkyFill = Hex(0xA9B8E6);    ///< All the light on a shaded face that looks up.
    Color GroundFill = Hex(0x9C98C4); ///< The same for one that looks down.
    Color Rim = Hex(0xE6F6FF);        ///< Brightens outlines.
    float FogStart = 18;              ///< Distance from the camera.
    float FogEnd = 70;                ///< Beyond this there is only fog.
    float GroundLevel = 0;            ///< What reaches well below this height is ground, and gets no blob shadow.

    static Atmosphere Current;
};

inline Atmosphere Atmosphere::Current;
