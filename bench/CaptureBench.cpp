/*
 * Times the two costs of a recording: grabbing a frame and encoding thirty of them as a GIF. Both
 * cases start a Runtime, build the sample course and grab through a CaptureImg.
 */
#include "BrambleFramework/Capture/CaptureImg.h"
#include "BrambleFramework/Capture/gif/GifEncoder.h"
#include "SampleCourse.h"
#include "engine/render/Screen.h"
#include "engine/scene/SceneObject.h"

#include <benchmark/benchmark.h>

namespace {

CaptureImg& FilmSampleCourse() {
    // The component goes on the camera's own object, because a capture without a camera set looks
    // for one there.
    auto& capture = BuildSampleCourse().Owner().Add<CaptureImg>();
    capture.CapTex = RenderTexture::Make(360, 360);
    return capture;
}

/// What one grab of a recording adds to its frame.
void GrabFrame(benchmark::State& state) {
    const Runtime runtime(BenchOptions());
    Screen::SetQualityLevel(int(state.range()));
    CaptureImg& capture = FilmSampleCourse();
    // One grab outside the loop keeps the costs of the first out of the timing.
    capture.Activate();
    for (auto _ : state)
        capture.Activate();
}
BENCHMARK(GrabFrame)
    ->ArgName("detail")
    ->DenseRange(0, Screen::QualityLevelCount - 1)
    ->MeasureProcessCPUTime()
    ->Iterations(60)
    ->Unit(benchmark::kMillisecond);

void EncodeThirtyFrames(benchmark::State& state) {
    const Runtime runtime(BenchOptions());
    CaptureImg& capture = FilmSampleCourse();
    std::vector<Image> frames;
    for (int i = 0; i < 30; ++i) {
        // The camera moves before each grab, so that the encoder gets frames of a changing view.
        capture.Owner().SetPosition(capture.Owner().Position() + Axis::Right * 0.1f);
        capture.Activate();
        frames.push_back(capture.Tex()->Pixels());
    }

    for (auto _ : state) {
        GifEncoder encoder(0, int(state.range()));
        for (const Image& frame : frames)
            encoder.AddFrame(frame, 100);
        state.counters["bytes"] = double(encoder.Finish().size());
    }
}
BENCHMARK(EncodeThirtyFrames)->ArgName("quality")->Arg(50)->Arg(100)->Iterations(3)->Unit(benchmark::kMillisecond);

} // namespace
