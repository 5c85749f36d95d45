/*
 * Starts Xvfb as a child process and points this process's environment at it, noting each earlier
 * value so that the destructor can restore it or unset the variable.
 */
#include "support/VirtualDisplay.h"

#include "engine/core/Format.h"

#include <cstdlib>

// With "-displayfd 1" the server picks a free display number and writes it to its standard output,
// from which Name() is made.
VirtualDisplay::VirtualDisplay(int width, int height)
    : Server({"Xvfb", "-displayfd", "1", "-noreset", "-nolisten", "tcp", "-screen", "0",
              Format("{0}x{1}x24", width, height)}) {
    if (!IsUp())
        return;
    Point("DISPLAY", Name());
    Point("SDL_VIDEODRIVER", "x11");
    Point("SDL_AUDIODRIVER", "dummy");
}

VirtualDisplay::~VirtualDisplay() {
    // A window opened after this would otherwise look for a server that has gone.
    for (const auto& [variable, before] : Replaced)
        if (before)
            setenv(variable, before->c_str(), true);
        else
            unsetenv(variable);
}

void VirtualDisplay::Point(const char* variable, const std::string& value) {
    const char* before = std::getenv(variable);
    Replaced.emplace_back(variable, before ? std::optional<std::string>(before) : std::nullopt);
    setenv(variable, value.c_str(), true);
}
