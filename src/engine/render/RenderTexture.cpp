/*
 * Reads a render texture back through the framebuffer tied to it, alpha included.
 */
#include "engine/render/RenderTexture.h"

#include "engine/render/gl/Framebuffer.h"

Image RenderTexture::ReadPixels() const {
    return Framebuffer::Of(*this).ReadPixels(true);
}
