#pragma once

#include "engine/render/Texture.h"

class Framebuffer;
class RenderTexture;
using RenderTexturePtr = std::shared_ptr<RenderTexture>;

/// A texture that a camera draws into. It starts out transparent.
class RenderTexture : public Texture {
public:
    RenderTexture(int width, int height) : Texture(width, height) {}
    static RenderTexturePtr Make(int width, int height) { return std::make_shared<RenderTexture>(width, height); }

    /// What was last drawn into it.
    Image ReadPixels() const;

private:
    friend class Framebuffer;

    mutable std::shared_ptr<Framebuffer> Buffer;
};
