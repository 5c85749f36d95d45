#include "engine/core/JsonDepth.h"

#include <algorithm>

int JsonDepth(std::string_view text) {
    int depth = 0;
    int deepest = 0;
    bool inText = false;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const char next = text[at];
        if (inText) {
            // An escape hides the quote after it, and \u is followed by hexadecimal digits alone.
            if (next == '\\')
                ++at;
            else
                inText = next != '"';
        } else if (next == '"') {
            inText = true;
        } else if (next == '[' || next == '{') {
            deepest = std::max(deepest, ++depth);
        } else if (next == ']' || next == '}') {
            --depth;
        }
    }
    return deepest;
}
