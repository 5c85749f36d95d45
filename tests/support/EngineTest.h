#pragma once

#include "engine/Runtime.h"
#include "engine/core/Console.h"
#include "engine/scene/Scene.h"
#include "support/Gestures.h"
#include "support/TempDir.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <mutex>

/// A headless engine with the game's content registered and an empty scene. An error entry on the console fails the
/// test unless the test takes it.
class EngineTest : public testing::Test, public Gestures {
protected:
    EngineTest();
    ~EngineTest() override;

    /// Starts the engine. A fixture that must change `Launch` or configure first overrides this to do nothing.
    void SetUp() override { StartEngine(); }
    void StartEngine();
    /// Quits as the program would.
    void StopEngine() { Engine.reset(); }
    /// Lays a JSON object over the configuration of the next start.
    void Configure(std::string_view json);

    void RunFrames(int count = 1) final;
    void RunSeconds(double seconds);
    /// Runs frames until `condition` holds; false if `seconds` pass first.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, double seconds = 10);
    /// The same by the wall clock, for what waits on sockets, threads or other processes.
    [[nodiscard]] bool RunUntilReally(const std::function<bool()>& condition, double seconds = 20);

    /// The entries of that level since they were last taken.
    std::vector<std::string> TakeLog(Console::Level level);
    std::vector<std::string> TakeErrors() { return TakeLog(Console::Level::Error); }

    TempDir Temp;
    LaunchOptions Launch;
    float FrameTime = Runtime::HeadlessFrameTime;
    std::optional<Runtime> Engine;

private:
    std::string Configuration;
    std::mutex LogLock;
    std::map<Console::Level, std::vector<std::string>> Log;
};
