#pragma once

#include "engine/render/RenderTexture.h"
#include "engine/render/gl/GpuTexture.h"

#include <optional>

/// A rectangle of pixels to draw into.
struct Region {
    GLuint Buffer = 0; ///< 0 is the window.
    glm::ivec2 Origin{};
    glm::ivec2 Size{};

    /// The part of it that `fractions` of its size mark out.
    Region Part(const Rect& fractions) const;
    /// Directs drawing and clearing here.
    void Bind() const;
    /// Binds it, and clears its colours if one is given and its depth if asked.
    void Clear(std::optional<Color> color, bool depth) const;
};

/// A picture in the driver's memory that can be drawn into and then drawn with.
class Framebuffer {
public:
    enum class Planes { Color, ColorAndDepth, Depth };

    /// It starts out transparent.
    Framebuffer(glm::ivec2 size, Planes planes);
    static Framebuffer& Of(const RenderTexture& texture);

    glm::ivec2 Size() const { return Extent; }
    Region Whole() const { return {Handle, {}, Extent}; }
    /// Holds the depths, ready for comparing, when there is nothing else.
    const GpuTexture& Colors() const { return Picture; }
    /// Without `keepAlpha`, the colours as a window would show them.
    Image ReadPixels(bool keepAlpha) const;
    /// Fills it with the largest part in the middle of `from` that has its shape, scaled.
    void CopyMiddle(const Region& from) const;

private:
    glm::ivec2 Extent;
    GlFramebuffer Handle;
    GpuTexture Picture;
    GlRenderbuffer Depths;
};
