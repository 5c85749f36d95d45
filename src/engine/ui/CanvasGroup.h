#pragma once

#include "engine/scene/Component.h"

/// Fades, or shuts off from input, its object and all below it.
class CanvasGroup : public Component {
public:
    float Alpha = 1;
    bool Interactable = true;   ///< When off the controls ignore the pointer, but keep their look.
    bool BlocksRaycasts = true; ///< When off the pointer passes through.
};
