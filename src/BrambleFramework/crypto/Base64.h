#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

using Bytes = std::vector<std::uint8_t>;

/// Standard Base64, with "=" padding and no line breaks.
std::string EncodeBase64(std::span<const std::uint8_t> bytes);
/// Nothing when `text` is not Base64. White space is passed over.
std::optional<Bytes> DecodeBase64(std::string_view text);
