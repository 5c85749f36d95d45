#pragma once

#include <span>
#include <string>
#include <string_view>

/// Cuts each line of `text` that is wider than `width` at the last place where it and an ellipsis still fit, and ends
/// it with the ellipsis. A letter keeps its marks, joiners and skin tones, and spaces before the ellipsis go. Widths
/// are in the units of `advances`, which has one for each character.
std::u32string CutLines(std::u32string_view text, std::span<const float> advances, float width, float ellipsisAdvance);

inline constexpr char32_t EllipsisMark = U'\u2026';
