#pragma once

#include "engine/math/Color.h"
#include "game/foundation/resources/CourseRsc.h"

/// The colours that a theme gives the course.
struct Theme {
    ThemeRsc Id;
    Color Sky;
    Color Horizon;
    Color Water;
    Color Track;
    Color Trim;
    Color Hazard;  ///< Only for what knocks out, and always with stripes or spikes.
    Color Stripe;  ///< The stripes on the hazard colour.
    Color Frame;   ///< The harmless parts of machines: posts, gantries, pillars.
    Color Playful; ///< What helps the player: pads, trampolines, platforms.
    Color Tile;    ///< Every other cushion of the track.

    static const Theme& Of(ThemeRsc id);
};
