#pragma once

#include "engine/render/Image.h"

#include <functional>

class Camera;

/// Turns the scene into pictures. Without a window, the first picture starts the graphics driver, so a run that takes
/// none never loads it. A machine without OpenGL ES 3 is a `FatalError`.
class Graphics {
public:
    /// Draws the cameras and overlays to the window.
    static void DrawToWindow();
    /// The screen as it would be drawn now, at `scale` times its size.
    static Image CaptureScreen(int scale = 1);
    /// What one camera sees now, at any size and without the overlays. Its background may be transparent.
    static Image Capture(Camera& camera, int width, int height);
    /// Hands `done` what `camera` shows when the screen is next drawn: the largest part in the middle with the shape
    /// of `width` x `height`, scaled to that and opaque. That costs next to nothing, where `Capture` draws the scene
    /// again. A camera that is not on the screen then is drawn for it alone.
    static void CaptureDrawn(Camera& camera, int width, int height, std::function<void(Image)> done);
};
