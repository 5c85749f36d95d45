#pragma once

#include "engine/core/Application.h"
#include "engine/core/DataFolder.h"

/// The engine, from start-up to shut-down. The program, the tools and the tests each make one and run its frames.
class Runtime {
public:
    static constexpr float HeadlessFrameTime = 1.f / 60;

    /// Throws a `FatalError` when the machine or the options do not allow the game to run.
    explicit Runtime(LaunchOptions options);
    /// Tells the components that the program quits, and destroys the scene.
    ~Runtime();

    /// Runs one frame that took `realDelta` seconds.
    void Frame(float realDelta = HeadlessFrameTime);
    /// The game goes to the background, or comes back.
    void SetFocus(bool focused);

private:
    void RunPhysicsSteps();

    DataFolder Data;
    bool Focused = true;
};
