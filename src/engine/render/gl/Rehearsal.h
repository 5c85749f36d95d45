#pragma once

#include "engine/render/View.h"

#include <string_view>

/// Draws nothing visible, each time with the next kind of surface until all have had their turn. A driver compiles for
/// a kind when it first meets it, which takes several frames' time: better on the title than at the first explosion.
void RehearseNextSurface(const View& view, std::string_view shadowMacro);
