#include "Trials.h"
#include "content/Content.h"
#include "engine/Runtime.h"
#include "engine/core/Console.h"
#include "engine/core/FatalError.h"
#include "engine/core/Files.h"
#include "engine/scene/Scene.h"
#include "game/challenge/Challenge.h"
#include "game/foundation/Settings.h"
#include "game/foundation/events/EventManager.h"
#include "piloting/Pilot.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <unistd.h>

#include <thread>

namespace {

constexpr int BadUsageExitCode = 2;
constexpr int FramesToTitle = 120;
constexpr std::string_view Offline = R"({"time": {"host": "", "daytimeHost": ""}})";

bool PlayCampaign(Pilot& pilot, int first, int last) {
    if (first > last || last > std::ssize(Challenge::Levels()))
        throw FatalError("the campaign has no such levels");
    EventManager::FireMode(ModeEventArgs(GameMode::Challenge));
    Challenge::Merge(first - 1);
    Challenge::Reset();
    if (!pilot.StartRun())
        throw FatalError("the run did not start");
    for (int level = first; level <= last; ++level) {
        const bool won = pilot.WinLevelsUpTo(level);
        fmt::print("Level {} {}\n", level, won ? "won" : "FAILED");
        std::fflush(stdout);
        if (!won)
            return false;
    }
    return true;
}

bool Fly(const Trials& trials, const std::vector<int>& levels, const std::filesystem::path& scratch) {
    const LaunchOptions launch{
        .DataDir = scratch / "data", .ConfigFile = scratch / "config.json", .Seed = trials.FirstSeed, .Headless = true};
    create_directories(scratch);
    if (const WriteError error = WriteFile(launch.ConfigFile, Offline))
        throw FatalError(fmt::format("cannot write {}: {}", error.File.string(), error.Code.message()));

    Runtime runtime(launch);
    RegisterContent();
    Settings::Init();
    Scene::Load("Main");
    for (int frame = 0; frame < FramesToTitle; ++frame)
        runtime.Frame();

    Pilot& pilot = Pilot::Board(runtime);
    return levels.empty() ? trials.Run(pilot) : PlayCampaign(pilot, levels.front(), levels.back());
}

} // namespace

int main(int argc, char** argv) {
    Trials trials{.Jobs = int(std::max(1u, std::thread::hardware_concurrency()))};
    std::vector<std::string> kinds;
    std::vector<int> levels;
    std::vector<std::string> names;
    for (const ChunkRsc kind : Trials::AllKinds())
        names.emplace_back(ToString(kind));

    CLI::App app("Plays the game without a window, by holding and releasing, to show that its course is fair.",
                 "pilot");
    app.footer("Blind falls are the runs in which simply holding is knocked out. The berth is the least room that any\n"
               "run had to accept between the avatar and an obstacle: 0.30 (a tenth of a second's run), 0.15 or none.");
    app.add_option("kinds", kinds, "The chunks to try (default all)")->check(CLI::IsMember(names))->type_name("KIND");
    app.add_option("--first-seed", trials.FirstSeed, "(default 1)")->check(CLI::Range(0, 1 << 30).description(""));
    app.add_option("--seeds", trials.Seeds, "Runs for each kind and difficulty (default 20)")
        ->check(CLI::Range(1, 100000).description(""));
    app.add_option("--jobs", trials.Jobs, "Runs at the same time (default one a core)")
        ->check(CLI::Range(1, 1024).description(""));
    app.add_option("--levels", levels, "Play these levels of the campaign in one run instead")
        ->expected(1, 2)
        ->type_name("FIRST [LAST]")
        ->check(CLI::PositiveNumber.description(""))
        ->excludes("kinds");
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        return app.exit(error) == 0 ? EXIT_SUCCESS : BadUsageExitCode;
    }
    for (const std::string& name : kinds.empty() ? names : kinds)
        trials.Kinds.push_back(*ParseEnum<ChunkRsc>(name));

    const auto scratch = std::filesystem::temp_directory_path() / fmt::format("tumblerun-pilot-{}", getpid());
    bool passed = false;
    try {
        passed = Fly(trials, levels, scratch);
    } catch (const FatalError& error) {
        Console::Error(error.what());
    }
    remove_all(scratch);
    return passed ? EXIT_SUCCESS : EXIT_FAILURE;
}
