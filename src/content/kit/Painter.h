#pragma once

#include "content/kit/Figure.h"
#include "engine/render/Image.h"

namespace Kit {

/// Paints figures, one over another, into a picture with smooth edges. The origin is the picture's centre and y is up.
class Painter {
public:
    /// A colour that changes from one height to another.
    struct Gradient {
        Color Top;
        Color Bottom;
        float TopY = 50;
        float BottomY = -50;
    };

    /// A clear picture of `width` by `height` units.
    Painter(float width, float height, float pixelsPerUnit);
    /// The size in pixels of a picture of `size` units.
    static glm::ivec2 Extent(Vector2 size, float pixelsPerUnit);

    Painter& Fill(const Figure& figure, Color color) { return Fill(figure, {color, color}); }
    /// `blur` is the width of the edge in units, for shadows and glows.
    Painter& Fill(const Figure& figure, const Gradient& paint, float blur = 0);
    Painter& Blur(const Figure& figure, Color color, float blur) { return Fill(figure, {color, color}, blur); }

    Image Finish() const;

private:
    int Width;
    int Height;
    float Density;
    std::vector<Color> Premultiplied;
};

} // namespace Kit
