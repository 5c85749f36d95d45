#pragma once

#include "content/sounds/music/Mixdown.h"

namespace Music {

/// Marimba, whistle, plucked chords and a bass, over brushed drums.
Mixdown ArrangeCalm(int bar);
/// The same bar with horns, organ, bells and a full kit.
Mixdown ArrangeIntense(int bar);
/// Hand drums, claps and a tambourine that fit any bar.
Mixdown ArrangePercussion();

} // namespace Music
