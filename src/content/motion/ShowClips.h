#pragma once

#include "content/motion/Manner.h"

/// The movements of the title screen, the intro and the prize machine.
namespace ShowClips {

/// Seconds from the start of the intro until the avatar comes free, lands, and sets off running.
inline constexpr float IntroLeapTime = 1.55f;
inline constexpr float IntroLandTime = 2.35f;
inline constexpr float IntroLength = 2.65f;

/// Thrown off balance by a stand that is dragged to its right (1) or left (-1).
AnimationClipPtr Dragged(float direction);
/// Wobbling upright again; calls "DragStop".
AnimationClipPtr Steadied(const Manner& manner, float direction);
/// Tugs its feet off the magnet and somersaults backwards by `leap`, landing the other way round.
AnimationClipPtr Intro(const Manner& manner, Vector3 leap);
/// Waving to whoever has won it.
AnimationClipPtr Greeting(const Manner& manner);

} // namespace ShowClips
