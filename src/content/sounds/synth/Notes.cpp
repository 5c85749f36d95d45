/*
 * Parses note names and lines into keys and steps, and converts keys to hertz.
 */
#include "content/sounds/synth/Notes.h"

#include <cmath>

namespace Synth {

int KeyOf(std::string_view name) {
    // The position in the string is the semitone within the octave, so D#5 becomes 72 + 2 + 1 =
    // 75.
    const int natural = int(std::string_view("C D EF G A B").find(name.front()));
    const int accidental = name[1] == '#' ? 1 : name[1] == 'b' ? -1 : 0;
    return 12 * (name.back() - '0' + 1) + natural + accidental;
}

float Hertz(float key) {
    return 440 * std::exp2((key - 69) / 12);
}

std::vector<std::string_view> Words(std::string_view text) {
    std::vector<std::string_view> words;
    for (auto start = text.find_first_not_of(' '); start != text.npos;) {
        const auto end = text.find(' ', start);
        words.push_back(text.substr(start, end - start));
        start = text.find_first_not_of(' ', end);
    }
    return words;
}

std::vector<Note> ReadLine(std::string_view line) {
    std::vector<Note> notes;
    int step = 0;
    for (const std::string_view word : Words(line)) {
        // Lengthens the note before, so a line cannot open with '-'. In "A5 - . G5" the A5 gains a
        // step and G5 starts at 3.
        if (word == "-")
            ++notes.back().Steps;
        else if (word != ".")
            notes.push_back({.Start = step, .Key = KeyOf(word)});
        ++step;
    }
    return notes;
}

} // namespace Synth
