/*
 * Starts the program: the command line is parsed, the runtime and the content are set up, and the
 * first scene is loaded and played. A `FatalError` thrown on the way is printed and becomes a
 * failing exit code.
 */
#include "app/FrameLoop.h"
#include "app/Options.h"
#include "content/Content.h"
#include "engine/Runtime.h"
#include "engine/core/Console.h"
#include "engine/core/FatalError.h"
#include "engine/scene/Scene.h"
#include "engine/window/Display.h"

#include <fmt/format.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>

namespace {

void QuitOnSignals() {
    // These signals ask the game to quit instead of killing it, so the frame loop ends and
    // `runtime.Stop()` still runs.
    for (const int signal : {SIGINT, SIGTERM, SIGHUP})
        std::signal(signal, [](int) { Application::Quit(); });
    // Writing to a closed pipe or socket then fails with an error instead of ending the process.
    std::signal(SIGPIPE, SIG_IGN);
}

int Play(const Options& options) {
    // First, so that a machine without a desktop is told that and nothing else.
    std::optional<Display> display;
    // Held outside the `if`, the display lives until `Play` returns and is destroyed after the
    // runtime.
    if (!options.Launch.Headless)
        display.emplace();

    Runtime runtime(options.Launch);
    QuitOnSignals();
    RegisterContent();

    // The names are there to check only once `RegisterContent` has run.
    if (const auto scenes = Scene::Names(); std::ranges::find(scenes, options.Scene) == scenes.end()) {
        Console::Error(fmt::format("no scene is named {}; choose one of {}", options.Scene, fmt::join(scenes, ", ")));
        return BadUsageExitCode;
    }
    Scene::Load(options.Scene);
    RunFrameLoop(runtime, options);
    return runtime.Stop() ? EXIT_SUCCESS : EXIT_FAILURE;
}

} // namespace

int main(int argc, char** argv) {
    const auto parsed = ParseOptions(argc, argv);
    // An exit code in place of options means there is nothing to run.
    if (const int* exitCode = std::get_if<int>(&parsed))
        return *exitCode;
    try {
        return Play(std::get<Options>(parsed));
    } catch (const FatalError& error) {
        Console::Error(error.what());
        return EXIT_FAILURE;
    }
}
