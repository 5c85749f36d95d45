#pragma once

#include <string>
#include <string_view>

/// The characters of a text. Whatever is not UTF-8 becomes the replacement character.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view characters);
