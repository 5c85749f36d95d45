#pragma once

#include "engine/math/Math.h"

union SDL_Event;

/// Hands a mouse, touch or keyboard event to `Input`. `windowSize` is in the desktop's units, which may not be pixels.
void FeedInput(const SDL_Event& event, Vector2 windowSize);
