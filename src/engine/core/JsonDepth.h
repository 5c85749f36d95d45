#pragma once

#include <string_view>

/// How deeply the arrays and objects of a JSON text nest: 0 for a lone number or text, 1 for a flat list or object.
/// It reads the text once and keeps no stack, so a reader can refuse a text that would nest too deeply for the
/// recursion of copying, comparing and writing it. For text that is not JSON the figure means nothing.
int JsonDepth(std::string_view text);
