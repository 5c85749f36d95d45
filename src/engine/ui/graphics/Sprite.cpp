#include "engine/ui/graphics/Sprite.h"

#include "engine/render/Texture.h"
#include "engine/ui/graphics/Greyed.h"

Vector2 Sprite::Size() const {
    return Picture->Size() / PixelsPerUnit;
}

const TexturePtr& Sprite::GreyPicture() const {
    if (Picture->Pixels().Pixels.empty())
        return Picture;
    if (!Grey) {
        Image image = Picture->Pixels();
        for (Color32& pixel : image.Pixels)
            pixel = Pack(Greyed(Unpack(pixel)));
        Grey = Texture::Make(std::move(image), {.Mipmaps = true});
    }
    return Grey;
}
