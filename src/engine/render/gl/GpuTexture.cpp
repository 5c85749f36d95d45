/*
 * Gives textures, render textures and distance fields their counterpart in the driver, made on
 * first use and kept in the object's `Uploaded`, which is why even a const one can change here. A
 * picture goes up whole and once, while a distance field sends just the rows changed since the
 * last call. A render texture owns no upload: its framebuffer's colours are returned.
 */
#include "engine/render/gl/GpuTexture.h"

#include "engine/render/RenderTexture.h"
#include "engine/render/gl/Framebuffer.h"

#include <bit>

namespace {

std::vector<Color32> ToDriverOrder(const Image& image) {
    std::vector<Color32> texels;
    texels.reserve(image.Pixels.size());
    for (int y = image.Height - 1; y >= 0; --y) {
        for (int x = 0; x < image.Width; ++x) {
            const Color32 pixel = image.At(x, y);
            // Adding 127 rounds to the nearest step: 200 at alpha 128 gives (25600 + 127) / 255 =
            // 100.
            const auto weigh = [&](int channel) { return std::uint8_t((channel * pixel.A + 127) / 255); };
            texels.push_back({weigh(pixel.R), weigh(pixel.G), weigh(pixel.B), pixel.A});
        }
    }
    return texels;
}

} // namespace

GpuTexture::GpuTexture(glm::ivec2 size, GLenum format, Sampling sampling) {
    // The driver refuses storage with a side of zero, so an empty picture still gets one texel.
    size = glm::max(size, 1);
    Bind(Unit::Picture);
    // One level for each halving down to a single texel: a longer side of 64 needs 7, from 64 to
    // 1.
    const int levels = sampling.Mipmaps ? int(std::bit_width(unsigned(std::max(size.x, size.y)))) : 1;
    glTexStorage2D(GL_TEXTURE_2D, levels, format, size.x, size.y);
    // Blending two levels would double the work of a software driver.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, sampling.Mipmaps ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
        glTexParameteri(GL_TEXTURE_2D, axis, sampling.Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
}

const GpuTexture& GpuTexture::Of(const Texture& texture) {
    if (const auto* drawnInto = dynamic_cast<const RenderTexture*>(&texture))
        return Framebuffer::Of(*drawnInto).Colors();
    if (!texture.Uploaded) {
        texture.Uploaded = std::make_shared<GpuTexture>(texture.Extent, GL_RGBA8, texture.Mode);
        // Writes to the new texture without a `Bind`, because the constructor left it bound.
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, texture.Width(), texture.Height(), GL_RGBA, GL_UNSIGNED_BYTE,
                        ToDriverOrder(texture.Pixels()).data());
        if (texture.Mode.Mipmaps)
            glGenerateMipmap(GL_TEXTURE_2D);
        texture.HandedToDriver();
    }
    return *texture.Uploaded;
}

const GpuTexture& GpuTexture::Of(const DistanceField& field) {
    if (!field.Uploaded) {
        // A new texture holds nothing, so the whole field counts as changed.
        field.Uploaded = std::make_shared<GpuTexture>(glm::ivec2(field.Columns, field.Rows), GL_R8);
        field.FirstChangedRow = 0;
        field.EndOfChangedRows = field.Rows;
    }
    if (const int first = field.FirstChangedRow; first < field.EndOfChangedRows) {
        field.Uploaded->Bind(Unit::Picture);
        // Rows of single bytes lie packed; the default alignment of 4 would misread any width that
        // is not a multiple of 4.
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, first, field.Columns, field.EndOfChangedRows - first, GL_RED,
                        GL_UNSIGNED_BYTE, &field.Texels[std::size_t(first) * field.Columns]);
        field.FirstChangedRow = field.Rows;
        field.EndOfChangedRows = 0;
    }
    return *field.Uploaded;
}

void GpuTexture::Bind(Unit unit) const {
    glActiveTexture(GL_TEXTURE0 + int(unit));
    glBindTexture(GL_TEXTURE_2D, Handle);
}
