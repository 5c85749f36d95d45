#pragma once

#include <string_view>
#include <vector>

namespace Synth {

/// The number of a key, from a name such as "C4" (60), "F#5" or "Bb3".
int KeyOf(std::string_view name);
float Hertz(float key);
inline float Hertz(std::string_view name) {
    return Hertz(float(KeyOf(name)));
}

/// The parts of a text between spaces.
std::vector<std::string_view> Words(std::string_view text);

/// A note of a line; times are counted in the line's steps.
struct Note {
    int Start = 0;
    int Steps = 1;
    int Key = 0;
};

/// Reads a line of one word a step: a note's name strikes it, "-" holds it and "." rests.
std::vector<Note> ReadLine(std::string_view line);

} // namespace Synth
