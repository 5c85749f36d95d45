#pragma once

#include "engine/scene/Component.h"

/// Sizes its object to what its layout group or text wants.
class ContentFitter : public Component {
public:
    bool FitWidth = false;
    bool FitHeight = true;
};
