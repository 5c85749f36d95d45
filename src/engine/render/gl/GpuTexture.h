#pragma once

#include "engine/render/DistanceField.h"
#include "engine/render/Texture.h"
#include "engine/render/gl/GlName.h"
#include "engine/render/gl/Program.h"

/// Pixels in the driver's memory: bottom row first, and colours multiplied by their alpha, so that filtering leaves no
/// dark fringe round a shape.
class GpuTexture {
public:
    /// Its content is undefined. It stays bound to `Unit::Picture`.
    GpuTexture(glm::ivec2 size, GLenum format, Sampling sampling = {});

    /// These upload whatever the driver does not have yet.
    static const GpuTexture& Of(const Texture& texture);
    static const GpuTexture& Of(const DistanceField& field);

    void Bind(Unit unit) const;
    GLuint Name() const { return Handle; }

private:
    GlTexture Handle;
};
