#pragma once

#include "engine/math/Color.h"

/// The colours of the screens.
namespace Palette {
inline constexpr Color Ink = Hex(0x2B2D5C);
inline constexpr Color SoftInk = Hex(0x7478A8); ///< Notes and hints on a card.
inline constexpr Color Paper = Colors::White;
inline constexpr Color Well = Hex(0xE9EDFB); ///< Sunken areas on a card: rows, tracks, fields.
inline constexpr Color Off = Hex(0xB4B9D6);
inline constexpr Color Go = Hex(0x3DD16F);
inline constexpr Color Plain = Hex(0x4D7CFE);
inline constexpr Color Coin = Hex(0xFFC93C);
inline constexpr Color Shield = Hex(0x45D4F0);
inline constexpr Color Leave = Hex(0xFF5C7A);
inline constexpr Color Violet = Hex(0x9B6BFF);
inline constexpr Color Orange = Hex(0xFF9340);
} // namespace Palette
