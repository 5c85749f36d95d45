/*
 * Names the colours that the pieces are painted with, as compile-time constants that can also
 * stand in default arguments. Being inline, a paint is one object however many files include it. A
 * change here reaches whatever uses the name: Gold, for one, is both the default for a crown and
 * the middle of a flower.
 */
#pragma once

#include "content/kit/Tints.h"

/// The paints that the toys share.
namespace Toys {

// The default for drawn lines, smiles, whiskers and the nose of a muzzle.
inline constexpr Color Ink = Hex(0x23203F);
inline constexpr Color Coal = Hex(0x383756);
inline constexpr Color Slate = Hex(0x666C8F);
inline constexpr Color Steel = Hex(0xB9C6DC);
inline constexpr Color White = Hex(0xFFFFFF);
inline constexpr Color Cream = Hex(0xFFF1D6);
inline constexpr Color Sand = Hex(0xEBC58A);
inline constexpr Color Tan = Hex(0xCE9155);
inline constexpr Color Brown = Hex(0x8F5632);
inline constexpr Color Cocoa = Hex(0x55332A);
inline constexpr Color Red = Hex(0xF03E4D);
inline constexpr Color Wine = Hex(0x8E2247);
inline constexpr Color Orange = Hex(0xFF8A24);
inline constexpr Color Gold = Hex(0xFFC233);
inline constexpr Color Yellow = Hex(0xFFE04A);
inline constexpr Color Lime = Hex(0x9BDB4D);
inline constexpr Color Green = Hex(0x3DBB5E);
inline constexpr Color Pine = Hex(0x1F8458);
inline constexpr Color Teal = Hex(0x22C3B5);
inline constexpr Color Ice = Hex(0xC4EEFF);
inline constexpr Color Sky = Hex(0x55C4FA);
inline constexpr Color Blue = Hex(0x3F78F5);
inline constexpr Color Navy = Hex(0x2C3B86);
inline constexpr Color Purple = Hex(0x7F4BD6);
inline constexpr Color Lilac = Hex(0xC3A6FF);
inline constexpr Color Pink = Hex(0xFFA3BF);
inline constexpr Color Rose = Hex(0xFF5F98);

// Person derives the nose from the skin by lowering its green and blue.
inline constexpr Color FairSkin = Hex(0xFFD5B5);
inline constexpr Color OliveSkin = Hex(0xE5A877);
inline constexpr Color DarkSkin = Hex(0xA26642);

} // namespace Toys
