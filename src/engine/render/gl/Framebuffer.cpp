/*
 * Directs drawing into rectangles of the window or of pictures in the driver's memory, and copies
 * or reads such pictures. `Region::Bind` sets the target, viewport and scissor together, and the
 * copying and reading below start from it. A render texture gets its framebuffer from `Of` on
 * first use and keeps it.
 */
#include "engine/render/gl/Framebuffer.h"

#include <algorithm>

namespace {

// Undoes colours that were multiplied by their alpha: 0.25 at alpha 0.5 becomes 0.5. Alpha 0 would
// divide by zero, and full alpha changes nothing.
Color32 WithStraightAlpha(Color32 pixel) {
    if (pixel.A == 0 || pixel.A == 255)
        return pixel;
    const Color color = Unpack(pixel);
    return Pack((color * (1 / color.A)).WithAlpha(color.A));
}

} // namespace

Region Region::Part(const Rect& fractions) const {
    // Rounding the corners, not the size, lets neighbours meet without a gap: 101 pixels split at
    // 0.25 give 25 and 76.
    const glm::ivec2 min = glm::round(fractions.Min * Vector2(Size));
    const glm::ivec2 max = glm::round(fractions.Max * Vector2(Size));
    return {Buffer, Origin + min, glm::max(max - min, 0)};
}

void Region::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, Buffer);
    glViewport(Origin.x, Origin.y, Size.x, Size.y);
    // `glClear` ignores the viewport, so the scissor is what confines it to the region.
    glScissor(Origin.x, Origin.y, Size.x, Size.y);
    glEnable(GL_SCISSOR_TEST);
}

void Region::Clear(std::optional<Color> color, bool depth) const {
    Bind();
    if (color)
        glClearColor(color->R, color->G, color->B, color->A);
    // The depth mask also governs `glClear`; left off by an earlier pass, it would keep the old
    // depths.
    glDepthMask(GL_TRUE);
    glClear((color ? GL_COLOR_BUFFER_BIT : 0) | (depth ? GL_DEPTH_BUFFER_BIT : 0));
}

// A side of 0 becomes 1, so there is always storage to attach. `Extent` is declared before
// `Picture`, which is built from it.
Framebuffer::Framebuffer(glm::ivec2 size, Planes planes)
    : Extent(glm::max(size, 1)), Picture(Extent, planes == Planes::Depth ? GL_DEPTH_COMPONENT16 : GL_RGBA8) {
    // A render texture may get its buffer in the middle of a pass that draws with it.
    GLint previous = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    const bool scissored = glIsEnabled(GL_SCISSOR_TEST);

    glBindFramebuffer(GL_FRAMEBUFFER, Handle);
    const GLenum attachment = planes == Planes::Depth ? GL_DEPTH_ATTACHMENT : GL_COLOR_ATTACHMENT0;
    glFramebufferTexture2D(GL_FRAMEBUFFER, attachment, GL_TEXTURE_2D, Picture.Name(), 0);
    if (planes == Planes::Depth) {
        // A shadow sampler then gets the result of a comparison with the stored depth, not the
        // depth itself.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    } else if (planes == Planes::ColorAndDepth) {
        glBindRenderbuffer(GL_RENDERBUFFER, Depths);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, Extent.x, Extent.y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, Depths);
    }
    // A scissor left on by the interrupted pass would leave part of the new picture uncleared.
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

    SetCapability(GL_SCISSOR_TEST, scissored);
    glBindFramebuffer(GL_FRAMEBUFFER, previous);
}

Framebuffer& Framebuffer::Of(const RenderTexture& texture) {
    // Has to come first, because the constructor already calls the driver.
    GlContext::Require();
    if (!texture.Buffer)
        texture.Buffer = std::make_shared<Framebuffer>(texture.Size(), Planes::ColorAndDepth);
    return *texture.Buffer;
}

void Framebuffer::CopyMiddle(const Region& from) const {
    // The smaller ratio keeps the part inside `from`: for 200 by 100 into 50 by 50 the scale is 2,
    // and the part is 100 by 100 with its corner at (50, 0).
    const float scale = std::min(float(from.Size.x) / float(Extent.x), float(from.Size.y) / float(Extent.y));
    const glm::ivec2 part = glm::round(Vector2(Extent) * scale);
    const glm::ivec2 corner = from.Origin + (from.Size - part) / 2;
    Whole().Bind();
    // `Bind` sets both the reading and the drawing target, so the source is bound after it.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, from.Buffer);
    glBlitFramebuffer(corner.x, corner.y, corner.x + part.x, corner.y + part.y, 0, 0, Extent.x, Extent.y,
                      GL_COLOR_BUFFER_BIT, GL_LINEAR);
}

Image Framebuffer::ReadPixels(bool keepAlpha) const {
    Image image(Extent.x, Extent.y);
    Whole().Bind();
    glReadPixels(0, 0, Extent.x, Extent.y, GL_RGBA, GL_UNSIGNED_BYTE, image.Pixels.data());
    // The driver gives the bottom row first, so the rows are swapped end for end. Of 5 rows, the
    // middle one stays.
    for (int y = 0; y < image.Height / 2; ++y)
        std::swap_ranges(&image.At(0, y), &image.At(0, y + 1), &image.At(0, image.Height - 1 - y));
    for (Color32& pixel : image.Pixels)
        pixel = keepAlpha ? WithStraightAlpha(pixel) : Color32{pixel.R, pixel.G, pixel.B, 255};
    return image;
}
