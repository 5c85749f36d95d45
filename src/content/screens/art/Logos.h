#pragma once

#include "engine/ui/graphics/Sprite.h"

namespace Logos {

inline constexpr Vector2 GameSize{1000, 470};

SpritePtr Game();
SpritePtr Maker();

} // namespace Logos

/// Registers the window's icon, "Textures/AppIcon".
void RegisterAppIcon();
