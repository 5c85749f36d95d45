#pragma once

#include "content/kit/Shape.h"
#include "content/themes/Theme.h"

class SceneObject;

inline constexpr float TotemRadius = 0.36f;

/// A grumpy head on a striped drum, standing on the origin, with a face towards +z and another behind.
Kit::Shape TotemModel(const Theme& theme);

/// Makes `root` a totem that stands at `foot`, all but its movement.
void AddTotem(SceneObject& root, Vector3 foot);
