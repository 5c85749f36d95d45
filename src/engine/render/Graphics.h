#pragma once

#include "engine/render/Image.h"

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
};
