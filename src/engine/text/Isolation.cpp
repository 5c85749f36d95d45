#include "engine/text/Isolation.h"

#include "engine/text/ArabicShaping.h"
#include "engine/text/Utf8.h"

#include <fribidi.h>

namespace {

constexpr char32_t FirstStrongIsolate = 0x2068;
constexpr char32_t PopIsolate = 0x2069;

bool OpensIsolate(char32_t c) {
    return c >= 0x2066 && c <= FirstStrongIsolate;
}

/// Line and paragraph breaks, tabs and the other controls.
bool BreaksOrControls(char32_t c) {
    const FriBidiCharType type = fribidi_get_bidi_type(c);
    return c < ' ' || (c >= 0x7F && c < 0xA0) || type == FRIBIDI_TYPE_BS || type == FRIBIDI_TYPE_SS;
}

} // namespace

std::string Isolated(std::string_view utf8) {
    std::u32string text(1, FirstStrongIsolate);
    int open = 0;
    // A name keeps its vowel marks, as its owner wrote it.
    for (const char32_t c : DecodeUtf8(ShapeArabic(utf8, true))) {
        // A close without its open would end the isolate early and let what follows spill out.
        if (c == PopIsolate && open == 0)
            continue;
        open += OpensIsolate(c) - (c == PopIsolate);
        text += BreaksOrControls(c) ? U' ' : c;
    }
    text.append(open + 1, PopIsolate);
    return EncodeUtf8(text);
}
