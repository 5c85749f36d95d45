#pragma once

#include "Timings.h"
#include "engine/Runtime.h"
#include "engine/window/Display.h"
#include "engine/window/FramePacer.h"
#include "engine/window/Window.h"

#include <functional>
#include <vector>

/// The game in its window, with a stopwatch on every frame. Each frame stands for 1/60 s however long it takes, so
/// that every machine is shown the same pictures.
class TimedGame {
public:
    /// Starts offline, with a fresh profile in `scratch`.
    explicit TimedGame(const std::filesystem::path& scratch);

    void RunFrame();
    void RunSeconds(float seconds);
    /// A game that never gets there is a `FatalError`.
    void RunUntil(const std::function<bool()>& condition);
    /// Of the frames since the last call.
    std::vector<FrameCost> TakeCosts();

private:
    Display Desktop;
    Runtime Engine;
    Window View;
    FramePacer Pacer;
    std::vector<FrameCost> Costs;
    double ProcessorBefore = 0;
};
