#pragma once

#include <string>
#include <string_view>

/// Gives each Arabic letter the form that joins it to its neighbours. The text stays in reading order, since lines are
/// turned right to left only after they have been wrapped.
std::string ShapeArabic(std::string_view text, bool showVowelMarks = false, bool hinduDigits = false);
