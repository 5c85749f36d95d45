#pragma once

#include "engine/render/Image.h"

#include <string>

/// A line of white text on a transparent ground, shrunk to fit.
Image PaintLabel(const std::string& text, int width, int height);
