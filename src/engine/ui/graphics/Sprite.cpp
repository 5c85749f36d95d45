/*
 * Measures the sprite's rim and makes its grey copy, each when first asked for and then kept.
 */
#include "engine/ui/graphics/Sprite.h"

#include "engine/render/Texture.h"
#include "engine/ui/graphics/Greyed.h"

#include <algorithm>

namespace {

/// Whether the band from border to border, and a texel more for filtering, is white up to `rim` from its ends.
bool IsPlainCross(const Image& image, int border, int rim) {
    for (int y = rim; y < image.Height - rim; ++y) {
        for (int x = rim; x < image.Width - rim; ++x) {
            // The larger of the distances to the nearest side and the nearest end, so only the
            // corners fall short of the border.
            const int inward = std::max(std::min(x, image.Width - 1 - x), std::min(y, image.Height - 1 - y));
            const Color32 pixel = image.At(x, y);
            if (inward >= border - 1 && (pixel.R & pixel.G & pixel.B & pixel.A) != 255)
                return false;
        }
    }
    return true;
}

} // namespace

float Sprite::Rim() const {
    if (MeasuredRim >= 0)
        return MeasuredRim;
    // Below 0 means not yet measured, and 0 means no usable rim, so a failed search is not
    // repeated.
    MeasuredRim = 0;
    const auto [thinnest, widest] = std::minmax({Border.Left, Border.Bottom, Border.Right, Border.Top});
    if (thinnest != widest || !Picture->HasPixels())
        return MeasuredRim;
    // Takes the smallest rim that passes: if 0 and 1 fail and 2 passes, the result is 3.
    for (int rim = 0; float(rim + 1) <= widest && MeasuredRim == 0; ++rim)
        if (IsPlainCross(Picture->Pixels(), int(widest), rim))
            MeasuredRim = float(rim + 1);
    return MeasuredRim;
}

Vector2 Sprite::Size() const {
    return Picture->Size() / PixelsPerUnit;
}

const TexturePtr& Sprite::GreyPicture() const {
    // Without pixels to recolour, the picture itself is returned.
    if (!Picture->HasPixels())
        return Picture;
    if (!Grey)
        Grey = Picture->Recoloured([](Color32 pixel) { return Pack(Greyed(Unpack(pixel))); }, {.Mipmaps = true});
    return Grey;
}
