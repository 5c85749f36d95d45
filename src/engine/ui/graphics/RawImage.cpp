/*
 * Draws part of a texture, optionally fitted to the proportions of that part alone.
 */
#include "engine/ui/graphics/RawImage.h"

#include "engine/ui/graphics/UiPainter.h"

void RawImage::Paint(UiPainter& painter, const Rect& rect) const {
    painter.UsePicture(Source);
    const bool fitted = KeepAspect && Source;
    painter.Quad(fitted ? UiPainter::KeepAspect(rect, Source->Size() * glm::abs(Uv.Size())) : rect, Uv, Tint);
}
