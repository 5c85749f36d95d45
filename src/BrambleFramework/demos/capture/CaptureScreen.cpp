/*
 * Saves the screen on a key press or a direct call, as Screen0.png, Screen1.png and so on by
 * default. The number advances even if writing fails, and starts at 0 with each new component.
 */
#include "BrambleFramework/demos/capture/CaptureScreen.h"

#include "BrambleFramework/demos/capture/WritePng.h"
#include "BrambleFramework/logging/LogWrap.h"
#include "engine/core/Application.h"
#include "engine/input/Input.h"
#include "engine/render/Graphics.h"

void CaptureScreen::OnFrame() {
    if (Input::KeyDown(KeyCapture))
        Activate();
}

void CaptureScreen::Activate() {
    const std::string path = Application::DataDir() / Format("{0}{1}{2}", Filename, Index++, Ext);
    if (WritePng(Graphics::CaptureScreen(SuperSize), path))
        LogWrap::LogFormat(LogCat::Capture, "Saved captured image to {0}", path);
}
