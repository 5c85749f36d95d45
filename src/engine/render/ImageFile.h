#pragma once

#include "engine/render/Image.h"

#include <string>

/// The bytes of a PNG file; none for an empty image.
std::string EncodePng(const Image& image);
/// The bytes of a JPG file, without the alpha; none for an empty image. `quality` runs from 1 to 100.
std::string EncodeJpg(const Image& image, int quality);
