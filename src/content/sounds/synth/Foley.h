#pragma once

#include "content/sounds/synth/Signal.h"

#include <functional>

namespace Synth {

/// Something padded lands.
Signal Thump(float hertz, float seconds);
/// Wood or hard plastic is tapped.
Signal Knock(float hertz);
/// Thin metal is struck.
Signal Clank(float hertz, float seconds);
/// A bubble bursts.
Signal Pop(float hertz);
/// A spring is let go.
Signal Boing(float hertz, float seconds);
/// A rubber toy is squeezed.
Signal Squeak(const Contour& hertz, float seconds);
/// Air is pushed aside; loudest half-way.
Signal Whoosh(const Contour& hertz, float seconds);
/// A soft explosion.
Signal Boom(float seconds, int seed = 0);
/// A key winds a spring: clicks that rise from `hertz`.
Signal Ratchet(int clicks, float seconds, float hertz);
/// A small electric motor.
Signal Motor(const Contour& hertz, float seconds);

/// Strews `count` sounds over `seconds`, thinning and fading. `grain` makes each from a chance of 0 to 1.
Signal Scatter(int count, float seconds, int seed, const std::function<Signal(float chance)>& grain);
/// Tiny high bells.
Signal Sparkle(int count, float seconds, int seed = 0);

} // namespace Synth
