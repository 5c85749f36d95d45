#pragma once

#include "engine/math/Math.h"
#include "engine/window/Display.h"
#include "engine/window/Window.h"
#include "support/VirtualDisplay.h"

#include <functional>
#include <optional>
#include <string_view>

/// Works the game as a player at a desktop does: in a real window that fills an X server of its own, by that server's
/// pointer and keys. Frames have a fixed length and every step waits for what it is to bring about, so a busy machine
/// only makes it slower.
class DesktopPlayer {
public:
    /// `frame` runs one frame of the game, which has the focus or has lost it.
    DesktopPlayer(int width, int height, std::function<void(bool focused)> frame);

    /// False if the X server did not start, which the test should assert first.
    bool IsUp() const { return Server.IsUp(); }
    /// Opens the window; the engine must be running. `Close` it before the engine stops.
    void Open();
    void Close();

    /// Runs frames, taking in what happened on the display before each, until `condition` holds; throws after a minute.
    void Await(std::string_view what, const std::function<bool()>& condition);
    void AwaitFrames(int count);
    void PointAt(Vector2 position);
    void SetButton(bool down);
    /// Waits until the control can be tapped, and clicks it.
    void Click(std::string_view control);
    /// Draws the scene and shows it now.
    void Show() { Frame->Show(); }

    static void XDoTool(const std::string& command);

private:
    VirtualDisplay Server;
    int Width, Height;
    std::function<void(bool focused)> RunFrame;
    std::optional<Display> Desktop;
    std::optional<Window> Frame;
    int Frames = 0;
};
