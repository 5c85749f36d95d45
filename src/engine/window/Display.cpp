#include "engine/window/Display.h"

#include "engine/core/FatalError.h"

#include <SDL.h>

Display::Display() {
    // Left to itself, the library would settle for a driver that shows nothing. SDL_VIDEODRIVER still overrules this.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        throw FatalError("there is no display to open a window on; start the game from a desktop, or pass --headless");
}

Display::~Display() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}
