/*
 * Wraps an engine in a fixture that writes its configuration to a temporary folder, steps it frame
 * by frame and collects the console by level. Settings gather as JSON text and reach the engine
 * only when StartEngine writes them out. Waiting is counted either in simulated time or by the
 * wall clock.
 */
#include "support/EngineTest.h"

#include "content/Content.h"
#include "engine/core/Files.h"

#include <nlohmann/json.hpp>

#include <cstdlib>
#include <thread>
#include <utility>

namespace {

/// Keeps every test's traffic on this machine.
constexpr std::string_view Offline = R"({
    "time": {"host": "", "daytimeHost": "", "connectionTest": ""},
    "multiplayer": {"regions": {"us": {"port": 9}}, "timeoutSeconds": 0.3, "localRelay": {"start": false}}
})";

} // namespace

EngineTest::EngineTest()
    : Launch{.DataDir = Temp.Path() / "data",
             .ConfigFile = Temp.Path() / "config.json",
             .Width = 540,
             .Height = 960,
             .Seed = 1,
             .Headless = true},
      Configuration(Offline) {
    // The tests read English, whatever the machine speaks.
    setenv("LANGUAGE", "en", true);
    Console::Redirect([this](Console::Level level, std::string_view text) {
        // The lock lets entries arrive from other threads while TakeLog empties the same lists.
        const std::scoped_lock lock(LogLock);
        Log[level].emplace_back(text);
    });
}

EngineTest::~EngineTest() {
    // The engine stops while the console is still captured, so errors during shutdown count too.
    // The redirection then ends before the members that its lambda uses are destroyed.
    StopEngine();
    Console::Redirect({});
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

void EngineTest::StartEngine() {
    ASSERT_FALSE(WriteFile(Launch.ConfigFile, Configuration));
    Engine.emplace(Launch);
    RegisterContent();
}

void EngineTest::Configure(std::string_view json) {
    auto settings = nlohmann::json::parse(Configuration);
    // A merge patch goes into nested objects and leaves their other keys alone, but replaces lists
    // whole, and a null removes its key.
    settings.merge_patch(nlohmann::json::parse(json));
    Configuration = settings.dump();
}

void EngineTest::RunFrames(int count) {
    for (int frame = 0; frame < count; ++frame)
        Engine->Frame(FrameTime);
}

void EngineTest::RunSeconds(double seconds) {
    RunFrames(int(std::lround(seconds / FrameTime)));
}

bool EngineTest::RunUntil(const std::function<bool()>& condition, double seconds) {
    // The condition is tested before the first frame, so one that already holds costs no frame
    // even with zero seconds.
    for (double elapsed = 0; !condition(); elapsed += FrameTime) {
        if (elapsed >= seconds)
            return false;
        RunFrames();
    }
    return true;
}

bool EngineTest::RunUntilReally(const std::function<bool()>& condition, double seconds) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!condition()) {
        if (std::chrono::steady_clock::now() >= end)
            return false;
        // The pause gives other threads and processes time to work between frames.
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        RunFrames();
    }
    return true;
}

std::vector<std::string> EngineTest::TakeLog(Console::Level level) {
    const std::scoped_lock lock(LogLock);
    return std::exchange(Log[level], {});
}
