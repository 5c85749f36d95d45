#pragma once

#include "engine/ui/graphics/Graphic.h"
#include "engine/ui/graphics/Sprite.h"

/// Shows a sprite or, without one, a solid rectangle.
class UiImage : public Graphic {
public:
    enum class Fit {
        Stretch,
        KeepAspect, ///< As large as fits, centred.
        Sliced,     ///< The sprite's borders keep their size, and shrink evenly when there is no room for them.
    };
    enum class Fill {
        Horizontal, ///< From the left.
        Radial,     ///< Clockwise from the top.
    };

    SpritePtr Source;
    Fit Mode = Fit::Stretch;
    float BorderScale = 1; ///< Multiplies the size of sliced borders.
    Fill FillMethod = Fill::Horizontal;
    float FillAmount = 1;           ///< The part that is shown, 0 to 1.
    Color TopShade = Colors::White; ///< Multiply the tint at the upper and lower edge, for a gradient.
    Color BottomShade = Colors::White;

    void Paint(UiPainter& painter, const Rect& rect) const override;
};
