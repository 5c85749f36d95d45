#pragma once

#include "engine/render/Image.h"

#include <memory>
#include <string>

struct SDL_Window;
union SDL_Event;

/// The game's window on the desktop. It keeps `Screen` at its size and feeds `Input`; F11 makes it fill the display.
class Window {
public:
    /// A side of 0 picks 9:16 to fit the display. No display or no OpenGL ES 3 is a `FatalError`.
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
    /// Keeps the video system running for as long as it lives.
    struct Video {
        Video();
        Video(const Video&) = delete;
        ~Video();
    };

    void Handle(const SDL_Event& event);
    void MeasureScreen();

    Video System;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> Frame;
    std::unique_ptr<void, void (*)(void*)> Context;
    bool Focused = true;
    bool Minimised = false;
};
