#pragma once

#include "content/kit/Shape.h"
#include "content/themes/Theme.h"

/// What a theme hangs on the bolster at the track's edge, which runs along x through the origin. Outwards is +z.
Kit::Shape BolsterTrimming(const Theme& theme, float bolsterRadius);

/// A theme's small flat emblem for the cushions, upright to one who looks along +x. It is too faint to pass for a sign.
Kit::Shape CushionEmblem(const Theme& theme);
