#pragma once

#include <string>
#include <string_view>

/// A text from outside, such as a player's name, made fit to stand within other text: it keeps to one line, any
/// direction or embedding that it sets ends where it ends, and its Arabic letters join as they do in the game's own.
std::string Isolated(std::string_view utf8);
