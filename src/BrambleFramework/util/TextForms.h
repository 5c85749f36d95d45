#pragma once

#include "engine/core/Format.h"

#include <array>
#include <vector>

/// Any thread may call these.
namespace Util {

inline constexpr int BitsInByte = 8;

/// "1" or "0" for each bit, in index order.
std::string BitArrayToString(const auto& bits) {
    std::string text;
    for (std::size_t i = 0; i < bits.size(); ++i)
        text += bits[i] ? '1' : '0';
    return text;
}

/// The text forms of the elements, joined by `separator`.
std::string ListToString(const auto& list, std::string_view separator) {
    std::string text;
    std::string_view lead;
    for (const auto& element : list) {
        text.append(lead).append(FormatArg(element).Render());
        lead = separator;
    }
    return text;
}

std::string ArrayToString(const auto& array, std::string_view separator) {
    return ListToString(array, separator);
}

/// Writes Base64.
std::string BytesToString(std::span<const std::uint8_t> bytes);
/// Reads Base64; other text is logged as an error and gives no bytes.
std::vector<std::uint8_t> StringToBytes(std::string_view text);
/// Whether the text, trimmed, has the length and the letters of Base64.
bool IsBase64String(std::string_view text);

std::vector<int> BytesToInts(std::span<const std::uint8_t> bytes);
/// As in "1, 20, 255".
std::string BytesToIntsString(std::span<const std::uint8_t> bytes);

/// "12.4.1" gives "12.4".
std::string ShortVersion(std::string_view version);

/// Minutes within the hour, and seconds.
std::array<int, 2> ConvertToMs(float secs);
/// As in "2:05".
std::string ConvertToMsFormatted(float secs);
/// Hours, minutes and seconds.
std::array<int, 3> ConvertToHms(float secs);
/// As in "1:02:05".
std::string ConvertToHmsFormatted(float secs);

} // namespace Util
