#pragma once

#include "engine/ui/graphics/Graphic.h"

class Texture;

/// Shows any texture, such as what a camera drew; without one, a solid rectangle.
class RawImage : public Graphic {
public:
    std::shared_ptr<Texture> Source;
    Rect Uv{{0, 0}, {1, 1}}; ///< The part of the texture that is shown, from its lower left corner.
    bool KeepAspect = false;

    void Paint(UiPainter& painter, const Rect& rect) const override;
};
