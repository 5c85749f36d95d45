#pragma once

#include "content/screens/kit/Palette.h"
#include "engine/core/NamedEnum.h"
#include "engine/ui/graphics/Sprite.h"

NAMED_ENUM(Mood, Keen, Happy, Level, Sad);

/// The pictures of the Versus screens, on all of which the player is blue and the rival pink.
namespace VersusArt {

inline constexpr Color Own = Palette::Plain;
inline constexpr Color Rival = Palette::Leave;

/// A wind-up toy's head on a disc. A happy one is crowned, and a keen one looks towards the other side.
SpritePtr Portrait(Color side, Mood mood);
/// The disc alone, with a question mark.
SpritePtr Stranger();
/// White, to be tinted.
SpritePtr Ring();
/// A heap with that many coins in its lowest row.
SpritePtr Heap(int rows);
/// The pot, heaped with gold or bare, with room for a number on its belly.
SpritePtr Pot(bool heaped);

} // namespace VersusArt
