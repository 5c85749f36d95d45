#pragma once

#include <stdexcept>

/// Thrown when the program cannot run at all. Its text is one line that tells the user what to do.
class FatalError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
