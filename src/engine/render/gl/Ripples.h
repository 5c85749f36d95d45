#pragma once

#include "engine/render/gl/GpuTexture.h"

/// The tiling pattern of the water. Red and green are the distances to the walls of two nets of rounded cells, and
/// blue is a broad swell.
const GpuTexture& RippleTexture();
