/*
 * Adds up the cues of each output; a fade overlaps its own cue and adds nothing.
 */
#include "engine/animation/Timeline.h"

#include <algorithm>

double Timeline::Duration() const {
    double longest = 0;
    for (const Output& output : Outputs) {
        double length = 0;
        for (const Cue& cue : output)
            length += cue.Length;
        longest = std::max(longest, length);
    }
    return longest;
}
