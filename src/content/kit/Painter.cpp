/*
 * Turns the distances of figures into soft-edged pixels. Fills blend into one buffer in the order
 * they are called, with colours already multiplied by their alpha, which makes laying one over
 * another a plain weighted sum. `Finish` divides the alpha out again and leaves the buffer as it
 * was, so painting may go on after it.
 */
#include "content/kit/Painter.h"

#include <algorithm>

namespace Kit {

Painter::Painter(float width, float height, float pixelsPerUnit)
    : Width(Extent({width, height}, pixelsPerUnit).x), Height(Extent({width, height}, pixelsPerUnit).y),
      Density(pixelsPerUnit), Premultiplied(std::size_t(Width) * Height, Colors::Clear) {}

glm::ivec2 Painter::Extent(Vector2 size, float pixelsPerUnit) {
    return {int(std::lround(size.x * pixelsPerUnit)), int(std::lround(size.y * pixelsPerUnit))};
}

Painter& Painter::Fill(const Figure& figure, const Gradient& paint, float blur) {
    // In pixels. Without blur the edge still fades over 1.5 of them, which keeps it from looking
    // jagged.
    const float halfEdge = std::max(blur * Density, 1.5f) / 2;
    for (int row = 0; row < Height; ++row) {
        // Taken at the pixel's centre, with row 0 on top: for 100 rows at density 1, y runs from
        // 49.5 to -49.5.
        const float y = (float(Height) / 2 - float(row) - 0.5f) / Density;
        const Color color = Lerp(paint.Top, paint.Bottom, InverseLerp(paint.TopY, paint.BottomY, y));
        for (int column = 0; column < Width;) {
            const float distance = figure.Distance({(float(column) + 0.5f - float(Width) / 2) / Density, y}) * Density;
            const float alpha = color.A * glm::smoothstep(-halfEdge, halfEdge, -distance);
            // Up to the nearest edge every pixel is alike.
            const int end = std::min(column + std::max(1, int(std::abs(distance) - halfEdge)), Width);
            // Clear runs are stepped over without blending. At 20.6 pixels from a sharp edge,
            // int(20.6 - 0.75) = 19 pixels share one value; near the edge the step is 1, so the
            // loop always advances.
            for (; column < end && alpha > 0; ++column) {
                Color& pixel = Premultiplied[std::size_t(row) * Width + column];
                pixel = color.WithAlpha(1) * alpha + pixel * (1 - alpha);
            }
            column = end;
        }
    }
    return *this;
}

Image Painter::Finish() const {
    const auto at = [&](int x, int y) {
        return Premultiplied[std::size_t(std::clamp(y, 0, Height - 1)) * Width + std::clamp(x, 0, Width - 1)];
    };
    Image image(Width, Height);
    for (int y = 0; y < Height; ++y) {
        for (int x = 0; x < Width; ++x) {
            // A clear pixel takes its neighbours' colour, or filtering would draw a dark fringe round every shape.
            const Color pixel = at(x, y);
            // The sum is weighted by alpha, since the colours are premultiplied, and dividing by
            // the summed alpha gives their average. With nothing painted nearby, white is used.
            const Color source = pixel.A > 0 ? pixel : at(x - 2, y) + at(x + 2, y) + at(x, y - 2) + at(x, y + 2);
            const Color straight = source.A > 0 ? source * (1 / source.A) : Colors::White;
            image.At(x, y) = Pack(straight.WithAlpha(pixel.A));
        }
    }
    return image;
}

} // namespace Kit
