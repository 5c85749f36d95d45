#pragma once

#include "engine/math/Color.h"
#include "engine/ui/RectTransform.h"

class UiPainter;

/// Whatever is drawn in an element's rectangle.
class Graphic : public Component {
public:
    Color Tint = Colors::White;
    bool RaycastTarget = true; ///< Whether its rectangle stops the pointer, however clear it is.

    /// Draws into `rect`, in the object's own space.
    virtual void Paint(UiPainter& painter, const Rect& rect) const = 0;
};
