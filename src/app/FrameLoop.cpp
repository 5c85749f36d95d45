/*
 * Repeats frames until the game quits or the allowed time is used up, then saves the screen if a
 * screenshot was asked for. The windowed and the headless run share that loop and differ in the
 * frame function they hand it. What this function returns is the time counted against the limit.
 */
#include "app/FrameLoop.h"

#include "engine/Runtime.h"
#include "engine/core/FatalError.h"
#include "engine/core/Files.h"
#include "engine/render/Graphics.h"
#include "engine/render/ImageFile.h"
#include "engine/render/Texture.h"
#include "engine/resources/Resources.h"
#include "engine/window/FramePacer.h"
#include "engine/window/Window.h"

#include <fmt/format.h>

namespace {

/// `frame` runs one frame and returns the seconds it stood for.
void Loop(const Options& options, const std::function<float()>& frame) {
    double played = 0;
    // The test comes last, so at least one frame runs and there is a picture to capture even with
    // a limit of 0 seconds.
    do {
        played += frame();
    } while (!Application::IsQuitting() && !(options.Seconds && played >= *options.Seconds));

    if (options.Screenshot.empty())
        return;
    if (const WriteError error = WriteFile(options.Screenshot, EncodePng(Graphics::CaptureScreen())))
        throw FatalError(
            fmt::format("cannot write {}: {}; choose another file", error.File.string(), error.Code.message()));
}

int FrameRate(const Window& window) {
    const int wanted = Application::TargetFrameRate;
    // The screen's rate is the ceiling: on a 60 Hz screen a target of 30 gives 30, while 120 or 0
    // gives 60.
    return wanted > 0 ? std::min(wanted, window.RefreshRate()) : window.RefreshRate();
}

void LoopInWindow(Runtime& runtime, const Options& options) {
    Window window("Tumblerun", options.Launch.Width, options.Launch.Height);
    if (const TexturePtr icon = Resources::Load<Texture>("Textures/AppIcon"))
        window.SetIcon(icon->Pixels());

    FramePacer pacer;
    Loop(options, [&] {
        const float delta = pacer.WaitForFrame(FrameRate(window));
        window.Poll();
        runtime.SetFocus(window.HasFocus());
        // A minimised window runs no game frame, and the 0 keeps that time from counting towards
        // the limit.
        if (window.IsMinimised())
            return 0.f;
        runtime.Frame(delta);
        window.Show();
        return delta;
    });
}

} // namespace

void RunFrameLoop(Runtime& runtime, const Options& options) {
    if (!options.Launch.Headless)
        return LoopInWindow(runtime, options);
    Loop(options, [&] {
        runtime.Frame();
        return Runtime::HeadlessFrameTime;
    });
}
