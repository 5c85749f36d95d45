#pragma once

#include "engine/render/View.h"
#include "engine/render/gl/Framebuffer.h"

#include <string_view>

/// Draws nothing visible with every kind of surface, once for each kind of shadows and of target. A driver compiles for
/// a kind when it first meets it, which takes several frames' time: better while loading than at the first explosion.
void RehearseSurfaces(const View& view, std::string_view shadowMacro, bool inWindow);
/// Copies a little of `from` away, as a capture of a camera's picture does, once for each kind of target.
void RehearseCopy(const Region& from);
