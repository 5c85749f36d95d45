/*
 * Converts bytes, version numbers and durations to and from text. The Base64 functions wrap the
 * codec and add logging or a check of the form alone. The duration functions all rest on
 * ConvertToHms, so a change to its rounding shows in each of them.
 */
#include "BrambleFramework/util/TextForms.h"

#include "BrambleFramework/crypto/Base64.h"
#include "BrambleFramework/logging/LogWrap.h"

namespace {

constexpr std::string_view WhiteSpace = " \t\r\n";
constexpr std::string_view Base64Letters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

} // namespace

namespace Util {

std::string BytesToString(std::span<const std::uint8_t> bytes) {
    return EncodeBase64(bytes);
}

Bytes StringToBytes(std::string_view text) {
    std::optional<Bytes> bytes = DecodeBase64(text);
    if (!bytes)
        LogWrap::LogErrorFormat("Could not convert string '{0}' from Base64 to bytes. Returning empty byte array.\n{1}",
                                text, "Its length, its letters or its padding are not those of Base64");
    // Text that cannot be decoded gives an empty array, just as empty text may; only the log tells
    // them apart.
    return std::move(bytes).value_or(Bytes{});
}

bool IsBase64String(std::string_view text) {
    // For text that is all white space, npos + 1 wraps to 0 and leaves an empty view, which then
    // passes as Base64.
    text = text.substr(0, text.find_last_not_of(WhiteSpace) + 1);
    text.remove_prefix(std::min(text.find_first_not_of(WhiteSpace), text.size()));
    // Everything from the first character outside the alphabet on counts as padding, so "QUI="
    // passes, but "QU=I" fails because "=I" is not a run of equals signs.
    const std::string_view padding = text.substr(std::min(text.find_first_not_of(Base64Letters), text.size()));
    return text.size() % 4 == 0 && std::string_view("===").starts_with(padding);
}

std::vector<int> BytesToInts(std::span<const std::uint8_t> bytes) {
    return {bytes.begin(), bytes.end()};
}

std::string BytesToIntsString(std::span<const std::uint8_t> bytes) {
    return ListToString(bytes, ", ");
}

std::string ShortVersion(std::string_view version) {
    // Cuts before the second dot: "10.15.7" gives "10.15". Without any dot, npos + 1 wraps to 0,
    // the second search fails too, and the whole text stays.
    return std::string(version.substr(0, version.find('.', version.find('.') + 1)));
}

std::array<int, 2> ConvertToMs(float secs) {
    const auto [hours, minutes, seconds] = ConvertToHms(secs);
    return {minutes, seconds};
}

std::string ConvertToMsFormatted(float secs) {
    const auto [minutes, seconds] = ConvertToMs(secs);
    // The seconds are padded to two digits: 125 gives "2:05".
    return Format("{0:0}:{1:00}", minutes, seconds);
}

std::array<int, 3> ConvertToHms(float secs) {
    // The fraction is dropped, not rounded: 3725.9 becomes 3725, which is 1 hour, 2 minutes and 5
    // seconds.
    const int whole = int(secs);
    return {whole / 3600, whole / 60 % 60, whole % 60};
}

std::string ConvertToHmsFormatted(float secs) {
    const auto [hours, minutes, seconds] = ConvertToHms(secs);
    return Format("{0:0}:{1:00}:{2:00}", hours, minutes, seconds);
}

} // namespace Util
