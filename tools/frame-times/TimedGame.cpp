/*
 * Runs the game in a window, one paced frame at a time, and records what each frame cost in
 * milliseconds. RunSeconds and RunUntil both go through RunFrame, so their frames are recorded
 * too, until TakeCosts hands the list over and begins an empty one.
 */
#include "TimedGame.h"

#include "content/Content.h"
#include "engine/core/FatalError.h"
#include "engine/core/Files.h"
#include "engine/render/Screen.h"

#include <chrono>
#include <ctime>
#include <utility>

namespace {

constexpr int FrameRate = 60;
// Counted in frames, 1800 of them, so slow drawing does not use it up sooner.
constexpr int Patience = 30 * FrameRate;

LaunchOptions LaunchIn(const std::filesystem::path& scratch) {
    const std::filesystem::path config = scratch / "config.json";
    std::error_code error;
    create_directories(scratch, error);
    if (!error)
        error = WriteFile(config, R"({"time": {"host": "", "daytimeHost": "", "connectionTest": ""}})").Code;
    if (error)
        throw FatalError(fmt::format("cannot write {}: {}", config.string(), error.message()));
    return {.DataDir = scratch, .ConfigFile = config, .Seed = 1};
}

double ClockTime() {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

double ProcessorTime() {
    return double(std::clock()) * 1000 / CLOCKS_PER_SEC;
}

} // namespace

TimedGame::TimedGame(const std::filesystem::path& scratch)
    : Engine(LaunchIn(scratch)), View("Tumblerun", Screen::DefaultWidth, Screen::DefaultHeight) {
    RegisterContent();
}

void TimedGame::RunFrame() {
    // Waits before the clock is read, which keeps the pacing out of both wall times.
    Pacer.WaitForFrame(FrameRate);
    const double start = ClockTime();
    Engine.Frame(1.f / FrameRate);
    const double logic = ClockTime() - start;
    View.Show();
    const double processor = ProcessorTime();
    // The processor time runs from the same point of the frame before, so it also holds work done
    // between the two.
    Costs.push_back({logic, ClockTime() - start, processor - std::exchange(ProcessorBefore, processor)});
}

void TimedGame::RunSeconds(float seconds) {
    for (long frame = std::lround(seconds * FrameRate); frame > 0; --frame)
        RunFrame();
}

void TimedGame::RunUntil(const std::function<bool()>& condition) {
    // Asked before the first frame, so a condition that already holds runs none.
    for (int frame = 0; !condition(); ++frame) {
        if (frame == Patience)
            throw FatalError("the game did not move on as it should");
        RunFrame();
    }
}

std::vector<FrameCost> TimedGame::TakeCosts() {
    return std::exchange(Costs, {});
}
