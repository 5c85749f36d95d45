#pragma once

#include "engine/math/Color.h"
#include "engine/ui/graphics/Sprite.h"
#include "game/foundation/GameMode.h"

/// The coloured pictures that only one screen or two have.
namespace Drawings {

/// The colour that stands for a mode.
Color ModeColor(GameMode mode);
/// Its icon on a disc of that colour.
SpritePtr ModeBadge(GameMode mode);

/// A pointing hand, above the screen or pressing it.
SpritePtr Finger(bool pressing);
/// A face that draws breath, or lets it out at the top of its voice.
SpritePtr Shouter(bool shouting);

/// White diagonal stripes in the shape of a pill.
SpritePtr StripedPill(Vector2 size);

} // namespace Drawings
