#pragma once

#include "platform/multiplayer/wire/Messages.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace Wire {

using Bytes = std::vector<std::uint8_t>;
using ByteView = std::span<const std::uint8_t>;

inline constexpr std::size_t MaxTextCharacters = 32;
inline constexpr std::size_t MaxTextBytes = 96;

Bytes Encode(ToRelay message);
Bytes Encode(ToClient message);

/// Nothing for bytes that are not exactly one message with every field in its range.
std::optional<ToRelay> DecodeToRelay(ByteView bytes);
std::optional<ToClient> DecodeToClient(ByteView bytes);

/// What is left of a text on the wire: well-formed UTF-8 without control characters, cut to the limits above.
std::string CleanText(std::string_view text);

} // namespace Wire
