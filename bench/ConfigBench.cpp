#include "engine/core/Config.h"
#include "engine/core/FatalError.h"
#include "engine/core/Files.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>

namespace {

/// Reading a config that lists `regions` relays; the time should grow in step with their number. 20,000 of them are
/// near the most that a config may hold.
void ReadConfigOfRegions(benchmark::State& state) {
    const std::filesystem::path file = std::filesystem::temp_directory_path() / "tumblerun-config-bench.json";
    std::string regions;
    for (int region = 0; region < state.range(0); ++region)
        regions += fmt::format(R"({}"r{}": {{"host": "127.0.0.1", "port": {}}})", region ? ", " : "", region,
                               27000 + region % 1000);
    if (const WriteError error = WriteFile(file, fmt::format(R"({{"multiplayer": {{"regions": {{{}}}}}}})", regions)))
        throw FatalError(fmt::format("cannot write {}: {}", error.File.string(), error.Code.message()));

    for (auto _ : state)
        Config::Load(file);
    if (Config::Int(fmt::format("multiplayer.regions.r{}.port", state.range(0) - 1)) == 0)
        state.SkipWithError("the last region was not read");
    std::filesystem::remove(file);
    state.SetComplexityN(state.range(0));
}
BENCHMARK(ReadConfigOfRegions)->Arg(2'000)->Arg(20'000)->Unit(benchmark::kMillisecond)->Complexity();

} // namespace
