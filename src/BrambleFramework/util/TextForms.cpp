#include "BrambleFramework/util/TextForms.h"

#include "BrambleFramework/logging/LogWrap.h"

#include <openssl/evp.h>

namespace {

constexpr std::string_view WhiteSpace = " \t\r\n";
constexpr std::string_view Base64Letters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

/// How many "=" end the text; nothing when it is not whole groups of Base64 letters.
std::optional<std::size_t> Base64Padding(std::string_view text) {
    const std::size_t letters = std::min(text.find_first_not_of(Base64Letters), text.size());
    if (text.size() % 4 != 0 || text.find_first_not_of('=', letters) != text.npos)
        return std::nullopt;
    return text.size() - letters;
}

} // namespace

namespace Util {

std::string BytesToString(std::span<const std::uint8_t> bytes) {
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    text.resize(EVP_EncodeBlock(reinterpret_cast<std::uint8_t*>(text.data()), bytes.data(), int(bytes.size())));
    return text;
}

std::vector<std::uint8_t> StringToBytes(std::string_view text) {
    std::string packed(text);
    std::erase_if(packed, [](char letter) { return WhiteSpace.find(letter) != WhiteSpace.npos; });
    const std::optional<std::size_t> padding = Base64Padding(packed);
    if (!padding || *padding > 2) {
        LogWrap::LogErrorFormat("Could not convert string '{0}' from Base64 to bytes. Returning empty byte array.\n{1}",
                                text, "Its length, its letters or its padding are not those of Base64");
        return {};
    }
    std::vector<std::uint8_t> bytes(packed.size() / 4 * 3);
    EVP_DecodeBlock(bytes.data(), reinterpret_cast<const std::uint8_t*>(packed.data()), int(packed.size()));
    bytes.resize(bytes.size() - *padding);
    return bytes;
}

bool IsBase64String(std::string_view text) {
    text = text.substr(0, text.find_last_not_of(WhiteSpace) + 1);
    text.remove_prefix(std::min(text.find_first_not_of(WhiteSpace), text.size()));
    const std::optional<std::size_t> padding = Base64Padding(text);
    return padding && *padding <= 3;
}

std::vector<int> BytesToInts(std::span<const std::uint8_t> bytes) {
    return {bytes.begin(), bytes.end()};
}

std::string BytesToIntsString(std::span<const std::uint8_t> bytes) {
    return ListToString(bytes, ", ");
}

std::string ShortVersion(std::string_view version) {
    return std::string(version.substr(0, version.find('.', version.find('.') + 1)));
}

std::array<int, 2> ConvertToMs(float secs) {
    const auto [hours, minutes, seconds] = ConvertToHms(secs);
    return {minutes, seconds};
}

std::string ConvertToMsFormatted(float secs) {
    const auto [minutes, seconds] = ConvertToMs(secs);
    return Format("{0:0}:{1:00}", minutes, seconds);
}

std::array<int, 3> ConvertToHms(float secs) {
    const int whole = int(secs);
    return {whole / 3600, whole / 60 % 60, whole % 60};
}

std::string ConvertToHmsFormatted(float secs) {
    const auto [hours, minutes, seconds] = ConvertToHms(secs);
    return Format("{0:0}:{1:00}:{2:00}", hours, minutes, seconds);
}

} // namespace Util
