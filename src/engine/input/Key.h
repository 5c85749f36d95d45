#pragma once

#include <string>

/// A key of the keyboard. `A` to `Z` and `Digit0` to `Digit9` are consecutive.
enum class Key {
    None,
    // clang-format off
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
    Space, LeftShift, RightShift, Return, Tab, Backspace, Delete, Home, End,
    LeftArrow, RightArrow, UpArrow, DownArrow,
    // clang-format on
    Escape, ///< Also the back key of a phone.
};

/// The key's name as it is written above.
std::string ToString(Key key);
