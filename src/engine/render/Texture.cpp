/*
 * Holds a picture in one of two ways. Pixels given outright stay in `Picture`; a painted picture
 * has a `Repaint` function, can be dropped once the driver has it, and is made again on demand.
 * `SetPixels` returns a texture to the first way, and `SetOpaquePixels` builds on the second with
 * packed bytes as its source.
 */
#include "engine/render/Texture.h"

#include "engine/core/WorkQueue.h"
#include "engine/render/PendingImage.h"

#include <algorithm>
#include <cassert>
#include <thread>

Texture::Texture(Image image, Sampling sampling)
    : Picture(std::move(image)), Extent(Picture.Width, Picture.Height), Mode(sampling) {}

TexturePtr Texture::Make(Image image, Sampling sampling) {
    return std::make_shared<Texture>(std::move(image), sampling);
}

namespace {

// The core count may be reported as 0, which still gives one painter; 3 cores give one and 8 give
// two.
WorkQueue<PendingImage>& Painters() {
    // Two leave a core of a small phone to the frame, to the driver and to the sounds.
    static WorkQueue<PendingImage> painters(std::clamp(int(std::thread::hardware_concurrency()) - 2, 1, 2));
    return painters;
}

} // namespace

// `Pending` is declared before `Repaint`, so it copies `paint` before that is moved from.
Texture::Texture(glm::ivec2 size, std::function<Image()> paint, Sampling sampling)
    : Pending(std::make_shared<PendingImage>(paint)), Repaint(std::move(paint)), Extent(size), Mode(sampling) {
    Painters().Queue(Pending);
}

TexturePtr Texture::Make(glm::ivec2 size, std::function<Image()> paint, Sampling sampling) {
    return std::make_shared<Texture>(size, std::move(paint), sampling);
}

const Image& Texture::Pixels() const {
    // The background result is taken once; after that, an empty `Picture` means that it was
    // dropped and has to be painted here, on the caller's thread.
    if (Pending) {
        Picture = Pending->Take();
        Pending.reset();
    } else if (Repaint && Picture.Pixels.empty()) {
        Picture = Repaint();
    }
    // `Width` and `Height` answer from `Extent` before anything is painted, so the painter has to
    // keep to that size.
    assert(!Repaint || (Picture.Width == Extent.x && Picture.Height == Extent.y));
    return Picture;
}

void Texture::HandedToDriver() const {
    // The driver keeps a copy of its own, so a painted picture would be held twice.
    if (Repaint)
        Picture = Image();
}

// The new painter holds a copy of `Repaint`, so it does not need this texture to live on.
TexturePtr Texture::Recoloured(Color32 (*change)(Color32), Sampling sampling) const {
    const auto recolour = [change](Image image) {
        std::ranges::transform(image.Pixels, image.Pixels.begin(), change);
        return image;
    };
    if (Repaint)
        return Make(
            Extent, [paint = Repaint, recolour] { return recolour(paint()); }, sampling);
    return Make(recolour(Pixels()), sampling);
}

// A painted picture bypasses `Pending` and `Picture`, which `Pixels` may change even on a const
// texture.
Image Texture::CopyPixels() const {
    return Repaint ? Repaint() : Picture;
}

void Texture::SetOpaquePixels(const Image& image) {
    auto packed = std::make_shared<std::vector<std::uint8_t>>();
    packed->reserve(image.Pixels.size() * 3);
    for (const Color32 pixel : image.Pixels)
        packed->insert(packed->end(), {pixel.R, pixel.G, pixel.B});
    // Has to come before the next two assignments, since it clears `Repaint` and sets `Extent` to
    // that of the empty image.
    SetPixels(Image());
    Extent = {image.Width, image.Height};
    // Copies of this function share the packed bytes. Pixel 2 is read from bytes 6, 7 and 8.
    Repaint = [size = Extent, packed = std::shared_ptr<const std::vector<std::uint8_t>>(std::move(packed))] {
        Image picture(size.x, size.y);
        for (std::size_t at = 0; at < picture.Pixels.size(); ++at)
            picture.Pixels[at] = {(*packed)[3 * at], (*packed)[3 * at + 1], (*packed)[3 * at + 2], 255};
        return picture;
    };
}

void Texture::SetPixels(Image image) {
    Pending.reset();
    Repaint = nullptr;
    Picture = std::move(image);
    Extent = {Picture.Width, Picture.Height};
    // The driver's copy shows the old picture.
    Uploaded.reset();
}
