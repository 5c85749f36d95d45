#pragma once

#include "content/sounds/synth/Signal.h"
#include "engine/core/NamedEnum.h"

namespace Voices {

/// What an avatar is made of, as its steps and its tumbles tell.
NAMED_ENUM(Body, Shoes, Plush, Heavy, Metal, Wood, Hooves, Squish);

inline constexpr float StepSeconds = 0.13f;
inline constexpr float HitSeconds = 0.28f;

/// The takes go left, right, left, right.
Synth::Signal Step(Body body, int take);
Synth::Signal Hit(Body body, int take);

} // namespace Voices
