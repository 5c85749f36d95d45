#pragma once

#include "engine/render/gl/GpuTexture.h"

/// The tiling pattern of the water. Red and green are low on the walls of two nets of rounded cells, and
/// blue is a broad swell.
const GpuTexture& RippleTexture();
