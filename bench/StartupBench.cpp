#include "engine/core/FatalError.h"
#include "engine/core/Files.h"
#include "support/DeepJson.h"

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <fmt/format.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct Filling {
    const char* Name;
    const char* Kind;
    std::size_t Bound;
    std::function<std::string(std::size_t bytes)> Content;
    int ExitCode = 0; ///< Only a config that is no object stops the game.
};

/// Empty hosts keep the game from asking for the time.
constexpr std::string_view Offline = R"({"time": {"host": "", "daytimeHost": "", "connectionTest": ""},
    "multiplayer": {"localRelay": {"start": false}}})";

/// A config that keeps the game offline, with a list of zeros in a setting that nothing reads.
std::string OfflineWithZeros(std::size_t bytes) {
    const std::string head = fmt::format("{}, \"zeros\": ", Offline.substr(0, Offline.size() - 1));
    return head + ListOfZeros(bytes - head.size() - 1) + "}";
}

/// Each data file and the config filled to its bound with what it cannot hold. The first is no file at all, for the
/// usual start.
const Filling Fillings[] = {
    {"", "", 0, {}},
    {"prefs.json", "a list", 1 << 20, ListOfZeros},
    {"prefs.json", "members of null", 1 << 20, ObjectOfNulls},
    {"notifications.json", "a list of zeros", 128 << 10, ListOfZeros},
    {"permissions.json", "a list of zeros", 4 << 10, ListOfZeros},
    {"config.json", "a list", 1 << 20, ListOfZeros, 1},
    {"config.json", "a setting of zeros", 1 << 20, OfflineWithZeros},
};

void Write(const fs::path& file, std::string_view content) {
    if (const WriteError error = WriteFile(file, content))
        throw FatalError(fmt::format("cannot write {}: {}", error.File.string(), error.Code.message()));
}

struct Run {
    int ExitCode = -1;
    long PeakKiB = 0;
};

/// Runs the game for a frame.
Run RunGame(const fs::path& dataDir, const fs::path& config) {
    const std::vector<std::string> arguments{GAME_PROGRAM, "--headless",     "--device",  "android",
                                             "--scene",    "Main",           "--seconds", "0.1",
                                             "--data-dir", dataDir.string(), "--config",  config.string()};
    const pid_t child = fork();
    if (child == 0) {
        std::vector<char*> argv;
        for (const std::string& argument : arguments)
            argv.push_back(const_cast<char*>(argument.c_str()));
        argv.push_back(nullptr);
        const int quiet = open("/dev/null", O_WRONLY);
        dup2(quiet, STDERR_FILENO);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        execv(argv[0], argv.data());
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, usage.ru_maxrss};
}

/// A start with one data file filled to its bound, and the start after it, which should find nothing left to pay for.
void StartWithAFilledFile(benchmark::State& state) {
    const Filling& filling = Fillings[state.range(0)];
    const bool isNext = state.range(1) != 0;
    const fs::path folder = fs::temp_directory_path() / fmt::format("tumblerun-start-bench-{}", getpid());
    const fs::path config = folder / "config.json";
    long peak = 0;
    for (auto _ : state) {
        state.PauseTiming();
        fs::remove_all(folder);
        fs::create_directories(folder / "data");
        Write(config, Offline);
        if (filling.Bound > 0)
            Write(std::string_view(filling.Name) == "config.json" ? config : folder / "data" / filling.Name,
                  filling.Content(filling.Bound));
        if (isNext)
            RunGame(folder / "data", config);
        state.ResumeTiming();
        const Run run = RunGame(folder / "data", config);
        state.PauseTiming();
        peak = std::max(peak, run.PeakKiB);
        if (run.ExitCode != filling.ExitCode) {
            state.SkipWithError(fmt::format("the game exited {}", run.ExitCode).c_str());
            break;
        }
        state.ResumeTiming();
    }
    fs::remove_all(folder);
    state.counters["peak_MiB"] = double(peak) / 1024;
    state.SetLabel(filling.Bound ? fmt::format("{}, {}{}", filling.Name, filling.Kind, isNext ? ", the next start" : "")
                                 : "usual");
}
BENCHMARK(StartWithAFilledFile)
    ->ArgsProduct({{0, 1, 2, 3, 4, 5, 6}, {0, 1}})
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace
