#include "support/VirtualDisplay.h"

#include "engine/core/Format.h"

#include <cstdlib>

VirtualDisplay::VirtualDisplay(int width, int height)
    : Server({"Xvfb", "-displayfd", "1", "-noreset", "-nolisten", "tcp", "-screen", "0",
              Format("{0}x{1}x24", width, height)}) {
    if (!IsUp())
        return;
    setenv("DISPLAY", Name().c_str(), true);
    setenv("SDL_VIDEODRIVER", "x11", true);
    setenv("SDL_AUDIODRIVER", "dummy", true);
}
