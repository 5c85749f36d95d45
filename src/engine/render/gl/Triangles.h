#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/DrawQueue.h"
#include "engine/render/gl/Framebuffer.h"
#include "engine/render/gl/Shadows.h"

/// Sets how what is drawn next meets what is there. Shaders give colours multiplied by their alpha.
void SetBlending(bool blend);
void SetDepthUse(bool test, bool write);

/// Draws an item's mesh with the current program, placed relative to `eye`.
void DrawPlaced(Program& program, const DrawItem& item, Vector3 eye);
/// Draws an item as its material says, with the shadows that fall on it.
void DrawInWorld(const DrawItem& item, const View& view, const ReceivedShadows& shadows);
/// Draws a list in screen pixels over `screen`, which may be larger than the real one.
void DrawOnScreen(const DrawList& list, const Region& screen);
