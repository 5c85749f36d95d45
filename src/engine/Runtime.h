#pragma once

#include "engine/core/Application.h"
#include "engine/core/DataFolder.h"

#include <optional>

/// The engine, from start-up to shut-down. The program, the tools and the tests each make one and run its frames.
class Runtime {
public:
    static constexpr float HeadlessFrameTime = 1.f / 60;

    /// Throws a `FatalError` when the machine or the options do not allow the game to run.
    explicit Runtime(LaunchOptions options);
    /// Stops, unless that was done already.
    ~Runtime();

    /// Tells the components that the program quits, destroys the scene and puts the preferences on the disk. False
    /// when that last save failed, which is logged as an error. A second call only tells the same; the engine can run
    /// no further frames.
    bool Stop();

    /// Runs one frame that took `realDelta` seconds.
    void Frame(float realDelta = HeadlessFrameTime);
    /// The game goes to the background, or comes back.
    void SetFocus(bool focused);

private:
    void RunPhysicsSteps();

    DataFolder Data;
    bool Focused = true;
    std::optional<bool> SavedAtStop;
};
