#pragma once

#include "content/sounds/synth/Notes.h"
#include "content/sounds/synth/Signal.h"

namespace Synth {

/// Plays one note that is held for `seconds`. Those that are struck ring for as long as they do.
using Instrument = Signal (*)(float hertz, float seconds);

Signal Marimba(float hertz, float seconds);
Signal Bell(float hertz, float seconds);
Signal Pluck(float hertz, float seconds);
Signal Whistle(float hertz, float seconds);
Signal Brass(float hertz, float seconds);
Signal Organ(float hertz, float seconds);
Signal Bass(float hertz, float seconds);

/// Plays a line as `ReadLine` takes it, at `step` seconds a word.
Signal Play(Instrument instrument, float step, std::string_view line);

Signal Kick();
Signal Snare();
Signal Clap();
Signal HiHat(float seconds);
Signal Shaker(int seed);
Signal Cymbal(float seconds);
Signal HandDrum(float hertz);

} // namespace Synth
