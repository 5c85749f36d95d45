#pragma once

#include "BrambleFramework/animators/PropMaterial.h"

/// Scrolls its object's texture.
class PropScroll : public PropMaterial {
public:
    Vector2 Speed{};  ///< Texture widths and heights a second.
    Vector2 Offset{}; ///< Stays between -1 and 1.

protected:
    void OnFrame() override;
};
