#pragma once

#include "engine/resources/Asset.h"
#include "engine/ui/RectTransform.h"

class Texture;

/// A picture for the interface.
class Sprite : public Asset {
public:
    explicit Sprite(std::shared_ptr<Texture> texture, Edges border = {}, float pixelsPerUnit = 1)
        : Picture(std::move(texture)), Border(border), PixelsPerUnit(pixelsPerUnit) {}

    std::shared_ptr<Texture> Picture;
    Edges Border;        ///< Texture pixels at each side that keep their size in a sliced image.
    float PixelsPerUnit; ///< Texture pixels to a canvas unit.

    /// Its natural size in canvas units.
    Vector2 Size() const;
    /// The picture without its colours, for a control that is off.
    const std::shared_ptr<Texture>& GreyPicture() const;
    /// For a sliced plate that is plain white from its middle out to near its four sides: how many texture pixels at
    /// those sides are not. Zero for any other picture.
    float Rim() const;

private:
    mutable float MeasuredRim = -1;
    mutable std::shared_ptr<Texture> Grey;
};

using SpritePtr = std::shared_ptr<Sprite>;
