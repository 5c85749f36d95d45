/*
 * Converts between UTF-8 and whole code points, telling the length of a sequence by its lead byte
 * when decoding and by the character's value when encoding.
 */
#include "engine/text/Utf8.h"

#include <bit>

std::u32string DecodeUtf8(std::string_view text) {
    constexpr char32_t Replacement = 0xFFFD;
    std::u32string characters;
    for (std::size_t i = 0; i < text.size();) {
        const unsigned char lead = text[i++];
        const int length = std::countl_one(lead);
        char32_t character = lead & 0x7F >> length;
        int missing = length - 1;
        // Stops at a byte that continues nothing, leaving it to be read as the next lead.
        for (; missing > 0 && i < text.size() && (text[i] & 0xC0) == 0x80; --missing)
            character = character << 6 | (text[i++] & 0x3F);
        const bool valid = length != 1 && length <= 4 && missing <= 0 && character <= 0x10FFFF;
        characters += valid ? character : Replacement;
    }
    return characters;
}

std::string EncodeUtf8(std::u32string_view characters) {
    std::string text;
    for (const char32_t character : characters) {
        const int trailing = (character >= 0x80) + (character >= 0x800) + (character >= 0x10000);
        // The shift leaves the length mark in the low byte: for 0xE9, 0x7FC0 | 3 becomes 0xC3,
        // followed by 0xA9.
        text += char(trailing == 0 ? character : 0xFF80 >> trailing | character >> 6 * trailing);
        for (int i = trailing - 1; i >= 0; --i)
            text += char(0x80 | (character >> 6 * i & 0x3F));
    }
    return text;
}
