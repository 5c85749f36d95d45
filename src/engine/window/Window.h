#pragma once

#include "engine/render/Image.h"

#include <memory>
#include <string>

struct SDL_Window;
union SDL_Event;

/// The game's window on the desktop. It keeps `Screen` at its size and feeds `Input`; F11 makes it fill the display.
class Window {
public:
    /// A side of 0 picks 9:16 to fit the display. There must be a `Display`; no OpenGL ES 3 is a `FatalError`.
    Window(const std::string& title, int width, int height);
    ~Window();

    void SetIcon(const Image& icon);

    /// Takes in what has happened since the last call. While minimised it waits a moment for something to happen.
    void Poll();
    /// Draws the scene and shows it.
    void Show();

    bool HasFocus() const { return Focused && !Minimised; }
    bool IsMinimised() const { return Minimised; }
    /// Pictures a second of the display that it is on.
    int RefreshRate() const;

private:
    void Handle(const SDL_Event& event);
    void MeasureScreen();

    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> Frame;
    std::unique_ptr<void, void (*)(void*)> Context;
    bool Focused = true;
    bool Minimised = false;
};
