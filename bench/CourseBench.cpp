#include "SampleCourse.h"
#include "content/Content.h"
#include "engine/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "game/foundation/resources/ResourceNames.h"
#include "game/gameplay/Vfx.h"
#include "game/gameplay/course/LevelStream.h"
#include "game/menus/audio/AudioBank.h"

#include <benchmark/benchmark.h>

namespace {

/// The whole frame in which a chunk is laid and the oldest is dropped, with the course preloaded as Play leaves it.
void LayChunk(benchmark::State& state, ChunkRsc kind) {
    Runtime runtime(BenchOptions());
    RegisterContent();
    Vfx::Init();
    AudioBank::Init(); // Bouncers and the like take their mixer group from it as they are laid.
    ResourceNames::Preload(ThemeRsc::Default);
    auto& stream = SceneObject::Create("Course").Add<LevelStream>();
    stream.ChunkDebug = kind;
    stream.Activate();
    for (auto _ : state) {
        stream.LoadChunk(kind);
        runtime.Frame();
    }
    ResourceNames::Unload();
}

const bool Registered = [] {
    for (const ChunkRsc kind : EnumValues<ChunkRsc>())
        if (kind != ChunkRsc::ErrorNotSet)
            benchmark::RegisterBenchmark(std::string("LayChunk/").append(ToString(kind)).c_str(), LayChunk, kind)
                ->Iterations(100)
                ->Unit(benchmark::kMillisecond);
    return true;
}();

} // namespace
