#pragma once

#include "engine/scene/Component.h"

/// Cuts off, for the eye and the pointer, whatever its children have outside its rectangle. Screen canvases only.
class RectClip : public Component {};
