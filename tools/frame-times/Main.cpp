/*
 * Plays the phases in order in one game and prints the frame times of each, then of all together,
 * then the memory peak. The game's data goes into a scratch folder named after the process, so
 * that runs side by side do not share one.
 */
#include "Phases.h"
#include "TimedGame.h"
#include "engine/core/Console.h"
#include "engine/core/FatalError.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <sys/resource.h>
#include <unistd.h>

namespace {

void Measure(GameMode mode, bool highDetail, const std::filesystem::path& scratch) {
    TimedGame game(scratch);
    StartUp(game, mode, highDetail);
    PrintHeading();
    // Taking the costs empties the list, which keeps the start-up out of the first phase and out
    // of "overall".
    PrintTimings("(start-up)", game.TakeCosts());

    std::vector<FrameCost> all;
    for (const Phase& phase : Phases()) {
        phase.Play(game);
        const std::vector<FrameCost> costs = game.TakeCosts();
        PrintTimings(phase.Name, costs);
        all.insert(all.end(), costs.begin(), costs.end());
    }
    PrintTimings("overall", all);

    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux counts ru_maxrss in KiB, so 262144 is printed as 256.
    fmt::print("peak memory {} MiB\n", usage.ru_maxrss / 1024);
}

} // namespace

int main(int argc, char** argv) {
    bool low = false;
    bool royale = false;
    CLI::App app("Plays the game in a 540x960 window and prints how long its frames took. \"overall\" is everything "
                 "after the start-up. Without a desktop, run it through xvfb-run.",
                 "frame-times");
    app.add_flag("--low", low, "Draw at low detail");
    app.add_flag("--royale", royale, "Play Royale, with its rivals, instead of Endless");
    CLI11_PARSE(app, argc, argv);

    const auto scratch = std::filesystem::temp_directory_path() / fmt::format("tumblerun-frame-times-{}", getpid());
    int exitCode = EXIT_SUCCESS;
    try {
        Measure(royale ? GameMode::Royale : GameMode::Endless, !low, scratch);
    } catch (const FatalError& error) {
        Console::Error(error.what());
        exitCode = EXIT_FAILURE;
    }
    // The game lived inside Measure, so it has let go of the folder by now, even after a
    // FatalError.
    remove_all(scratch);
    return exitCode;
}
