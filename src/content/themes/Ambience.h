#pragma once

#include "content/effects/EffectKit.h"
#include "content/themes/Theme.h"

/// The light and the air of a theme.
struct Ambience {
    /// Snow, petals or fireflies, drifting past.
    struct Motes {
        Fx::Picture Look = Fx::Picture::Drop;
        Color Tint;
        float Rate = 0;    ///< New ones a second.
        float Gravity = 0; ///< Below 0 they rise.
        float Size = 0;
    };

    ThemeRsc Id;
    Color Key;
    Color SkyFill;
    Color GroundFill;
    Color Rim;
    float FogStart;
    Motes Drift;
    Color WaterLight = Colors::White; ///< The water takes no light, so night dims it by this.

    static const Ambience& Of(const Theme& theme);
};
