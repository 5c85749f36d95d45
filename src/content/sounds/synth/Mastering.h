#pragma once

#include "content/sounds/synth/Signal.h"
#include "engine/audio/AudioClip.h"

namespace Synth {

/// Brings the loudest twentieth of a second to `decibels` below full scale, or as near as the peaks allow. The bass,
/// which small speakers lose, does not count.
Signal Level(Signal signal, float decibels);
/// Keeps the tallest peaks below full scale, and leaves the rest alone.
Signal RoundPeaks(Signal signal);
/// Takes out what lies below hearing.
Signal Clean(Signal signal);

/// A mono clip of that length, made from `sound` when it is first needed.
AudioClipPtr MakeClip(std::string name, float seconds, std::function<Signal()> sound);
/// The clips whose resource paths begin with `prefix`, in alphabetical order.
std::vector<AudioClipPtr> LoadClips(std::string_view prefix);

} // namespace Synth
