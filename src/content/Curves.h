#pragma once

#include "BrambleFramework/tween/TweenCurve.h"

/// The shared curves, each also a resource under "Curves/" and its name.
namespace Curves {

// From 0 to 1.
TweenCurvePtr Linear();
TweenCurvePtr EaseIn();
TweenCurvePtr EaseOut();
TweenCurvePtr EaseInOut();
TweenCurvePtr Overshoot(); ///< Shoots a tenth past the end and settles: for popping in.
TweenCurvePtr WindUp();    ///< Draws back a tenth before it goes: for leaving.
TweenCurvePtr Elastic();   ///< Springs round the end a few times.
TweenCurvePtr Bounce();    ///< Drops onto the end and bounces on it.

// From 0 to 1 and back to 0.
TweenCurvePtr LoopLinear(); ///< At an even speed.
TweenCurvePtr LoopSine();   ///< Easing at both ends.
TweenCurvePtr Pulse();      ///< Up quickly, down gently.
TweenCurvePtr Hop();        ///< The arc of a throw.
TweenCurvePtr Slam();       ///< Rests, winds up, strikes at half time, holds, and draws back slowly.

// From 0 to either side and back to 0.
TweenCurvePtr Sine();   ///< Through 1 and -1: a pendulum.
TweenCurvePtr Wobble(); ///< Up to 1, then dying away: a squash, a shake.

/// A curve for one use.
TweenCurvePtr Make(Curve curve);

} // namespace Curves

void RegisterCurves();
