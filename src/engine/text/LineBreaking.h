#pragma once

#include <span>
#include <string_view>
#include <vector>

/// The characters of one line, without the spaces or line feed at which it was broken.
struct TextLine {
    std::size_t Begin = 0;
    std::size_t End = 0;
    float Width = 0;
    bool CutsWord = false; ///< It had to end where no break is allowed.
};

/// Breaks a text at line feeds and, to stay within `width`, after spaces and hyphens and between Chinese or Japanese
/// characters. There is always at least one line.
std::vector<TextLine> BreakLines(std::u32string_view text, std::span<const float> advances, float width);
