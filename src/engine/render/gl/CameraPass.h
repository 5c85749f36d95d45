#pragma once

#include "engine/render/Camera.h"
#include "engine/render/gl/Framebuffer.h"

/// Draws a camera's picture, with its shadows and image effect, into its viewport's part of `target`.
void DrawCamera(const Camera& camera, const Region& target);

/// Lays a finished picture over `destination`, smoothing its edges at high quality and adding `glow` if given.
void Present(const Framebuffer& picture, const Region& destination, const Framebuffer* glow = nullptr);
