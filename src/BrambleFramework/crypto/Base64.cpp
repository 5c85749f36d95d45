/*
 * Wraps OpenSSL's block coder, which works in whole groups of four digits and three bytes, and
 * adds the strictness and the trimming of padding that it lacks.
 */
#include "BrambleFramework/crypto/Base64.h"

#include <openssl/evp.h>

#include <cctype>

std::string EncodeBase64(std::span<const std::uint8_t> bytes) {
    std::string text((bytes.size() + 2) / 3 * 4, '\0');
    // The coder also writes a closing zero, which falls on the string's own terminator.
    EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()), bytes.data(), int(bytes.size()));
    return text;
}

std::optional<Bytes> DecodeBase64(std::string_view text) {
    std::string digits(text);
    std::erase_if(digits, [](unsigned char c) { return std::isspace(c); });

    // OpenSSL takes "=" for a zero digit wherever it stands, and trims a few characters that are no digits at all.
    const std::size_t length = digits.find_last_not_of('=') + 1;
    // With no digit but "=", or none at all, `length` wraps round to 0.
    const std::size_t padding = digits.size() - length;
    if (digits.size() % 4 != 0 || padding > 2 || digits.find_first_of("=-") < length)
        return std::nullopt;

    Bytes bytes(digits.size() / 4 * 3);
    const auto* source = reinterpret_cast<const unsigned char*>(digits.data());
    if (EVP_DecodeBlock(bytes.data(), source, int(digits.size())) != int(bytes.size()))
        return std::nullopt;
    // The decoder counts padding as zero bytes: "TQ==" gives three, of which two are dropped.
    bytes.resize(bytes.size() - padding);
    return bytes;
}
