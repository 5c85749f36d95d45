/*
 * Names a key by testing the enum's ranges from the top down, so each test needs only a lower
 * bound.
 */
#include "engine/input/Key.h"

#include <fmt/format.h>

#include <array>

std::string ToString(Key key) {
    static constexpr std::array Names{"Space",      "LeftShift", "RightShift", "Return", "Tab",
                                      "Backspace",  "Delete",    "Home",       "End",    "LeftArrow",
                                      "RightArrow", "UpArrow",   "DownArrow",  "Escape"};
    // Catches a key added without a name, but not names in the wrong order.
    static_assert(Names.size() == int(Key::Escape) - int(Key::Space) + 1);
    if (key >= Key::Space)
        return Names[int(key) - int(Key::Space)];
    if (key >= Key::Digit0)
        return fmt::format("Digit{}", int(key) - int(Key::Digit0));
    // `Key::C` is 2 past `A`, giving "C".
    return key == Key::None ? "None" : std::string(1, char('A' + int(key) - int(Key::A)));
}
