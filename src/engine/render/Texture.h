#pragma once

#include "engine/math/Math.h"
#include "engine/render/Image.h"
#include "engine/resources/Asset.h"

#include <functional>
#include <memory>

class GpuTexture;
class PendingImage;
class Texture;
using TexturePtr = std::shared_ptr<Texture>;

/// How a texture is read between and beyond its pixels.
struct Sampling {
    bool Repeat = false;  ///< Tiles, instead of stretching its edge.
    bool Mipmaps = false; ///< Stays smooth when shown at less than half its size, at some cost in speed.
};

/// A picture to draw with. Uv (0, 0) is its lower left corner. It goes to the graphics driver when it is first drawn.
class Texture : public Asset {
public:
    explicit Texture(Image image, Sampling sampling = {});
    static TexturePtr Make(Image image, Sampling sampling = {});
    /// A texture of `size` pixels whose picture `paint` makes in the background, so that it is ready by the time it
    /// is needed or at least begun. `paint` runs on any thread, touches nothing shared and gives the same picture
    /// each time. Once the driver has the picture, it is let go here, and painted again if it is asked for.
    Texture(glm::ivec2 size, std::function<Image()> paint, Sampling sampling = {});
    static TexturePtr Make(glm::ivec2 size, std::function<Image()> paint, Sampling sampling = {});

    int Width() const { return Extent.x; }
    int Height() const { return Extent.y; }
    Vector2 Size() const { return Extent; }

    /// Empty for a render texture, whose pixels have to be read back. A picture still being made is waited for.
    const Image& Pixels() const;
    /// Whether `Pixels` has any, without making them.
    bool HasPixels() const { return Pending || Repaint || !Picture.Pixels.empty(); }
    /// Replaces the picture, with one of any size.
    void SetPixels(Image image);
    /// Replaces the picture with an opaque one, kept at three bytes a pixel: `Pixels` makes the four-byte form
    /// whenever it is asked for, and lets it go once the driver has it, as for a painted picture.
    void SetOpaquePixels(const Image& image);
    /// The picture by value, to be read on any thread while nobody changes the texture: a painted one is painted anew.
    Image CopyPixels() const;
    /// A copy with every pixel changed by `change`, which is painted in the background too when this one is.
    TexturePtr Recoloured(Color32 (*change)(Color32), Sampling sampling) const;
    /// Lets the driver's copy go, to be made again if it is drawn once more: for one of many pictures that are shown in
    /// turn, which the driver would otherwise hold all at once.
    void LetDriverCopyGo() const { Uploaded.reset(); }
    bool IsWithDriver() const { return Uploaded != nullptr; }

protected:
    Texture(int width, int height) : Extent(width, height) {}

private:
    friend class GpuTexture;

    /// Called once the driver has its own copy of the picture.
    void HandedToDriver() const;

    mutable Image Picture;
    mutable std::shared_ptr<PendingImage> Pending; ///< Until the picture is taken from it.
    std::function<Image()> Repaint;                ///< For a painted picture.
    glm::ivec2 Extent;
    Sampling Mode;
    mutable std::shared_ptr<GpuTexture> Uploaded;
};
