#include "SampleCourse.h"
#include "engine/render/MobileBloom.h"
#include "engine/render/Screen.h"
#include "engine/scene/SceneObject.h"

#include <benchmark/benchmark.h>

namespace {

/// Its processor time counts the driver's threads too, and the reading back that a window would not need.
void DrawSampleCourse(benchmark::State& state) {
    const Runtime runtime(BenchOptions());
    Screen::SetQualityLevel(int(state.range()));
    Camera& camera = BuildSampleCourse();
    camera.Target = RenderTexture::Make(Screen::Width(), Screen::Height());
    camera.Owner().Add<MobileBloom>().SetEnabled(Screen::IsHighQuality());

    const auto draw = [&] {
        camera.Render();
        benchmark::DoNotOptimize(camera.Target->ReadPixels());
    };
    draw();
    for (auto _ : state)
        draw();
}
BENCHMARK(DrawSampleCourse)
    ->ArgName("quality")
    ->DenseRange(0, Screen::QualityLevelCount - 1)
    ->MeasureProcessCPUTime()
    ->Iterations(60)
    ->Unit(benchmark::kMillisecond);

} // namespace
