#include "engine/render/Texture.h"

Texture::Texture(Image image, Sampling sampling)
    : Picture(std::move(image)), Extent(Picture.Width, Picture.Height), Mode(sampling) {}

TexturePtr Texture::Make(Image image, Sampling sampling) {
    return std::make_shared<Texture>(std::move(image), sampling);
}

void Texture::SetPixels(Image image) {
    Picture = std::move(image);
    Extent = {Picture.Width, Picture.Height};
    Uploaded.reset();
}
