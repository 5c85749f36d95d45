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

WorkQueue<PendingImage>& Painters() {
    // Two leave a core of a small phone to the frame, to the driver and to the sounds.
    static WorkQueue<PendingImage> painters(std::clamp(int(std::thread::hardware_concurrency()) - 2, 1, 2));
    return painters;
}

} // namespace

Texture::Texture(glm::ivec2 size, std::function<Image()> paint, Sampling sampling)
    : Pending(std::make_shared<PendingImage>(std::move(paint))), Extent(size), Mode(sampling) {
    Painters().Queue(Pending);
}

TexturePtr Texture::Make(glm::ivec2 size, std::function<Image()> paint, Sampling sampling) {
    return std::make_shared<Texture>(size, std::move(paint), sampling);
}

const Image& Texture::Pixels() const {
    if (Pending) {
        Picture = Pending->Take();
        Pending.reset();
        assert(Picture.Width == Extent.x && Picture.Height == Extent.y);
    }
    return Picture;
}

void Texture::SetPixels(Image image) {
    Pending.reset();
    Picture = std::move(image);
    Extent = {Picture.Width, Picture.Height};
    Uploaded.reset();
}
