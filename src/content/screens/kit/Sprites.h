#pragma once

#include "content/kit/Painter.h"
#include "engine/ui/graphics/Sprite.h"

#include <string_view>

/// The pictures that screens are built from. The plain ones are white, to be tinted.
namespace Sprites {

/// A sprite of `size` canvas units, painted once and then shared under "Sprites/" and its name. `border` is what a
/// sliced image keeps unstretched, in the same units.
SpritePtr Painted(std::string_view name, Vector2 size, float pixelsPerUnit,
                  const std::function<void(Kit::Painter&)>& paint, Edges border = {});

inline constexpr float SoftEdge = 96;

/// To be sliced.
SpritePtr RoundedRect(float radius);
/// To be sliced, with an edge that fades over `SoftEdge`: a shadow or a glow.
SpritePtr SoftRect();
/// Rays that fade outwards, to turn behind a prize.
SpritePtr Sunburst();

} // namespace Sprites
