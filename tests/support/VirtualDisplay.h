#pragma once

#include "support/ChildProcess.h"

#include <optional>
#include <utility>

/// An X server of a test's own, on a free display number, for windows that are drawn and worked as on a desktop. The
/// game's windows then open on it, with the dummy sound device. It ends with the object, which puts back the variables
/// of the environment that pointed at it.
class VirtualDisplay {
public:
    VirtualDisplay(int width, int height);
    VirtualDisplay(const VirtualDisplay&) = delete;
    ~VirtualDisplay();

    /// False if the server did not start, which the test should assert first.
    bool IsUp() const { return !Server.FirstLine().empty(); }
    /// What DISPLAY holds for it, such as ":3".
    std::string Name() const { return ":" + Server.FirstLine(); }

private:
    void Point(const char* variable, const std::string& value);

    ChildProcess Server;
    /// Each variable that it set, with what it held before, if anything.
    std::vector<std::pair<const char*, std::optional<std::string>>> Replaced;
};
