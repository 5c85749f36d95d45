/*
 * Times two pieces of audio work: mixing a block of 512 stereo frames and synthesising a bar of
 * music. The mixing case also fails if rendering allocated on this thread.
 */
#include "Allocations.h"
#include "content/sounds/music/Arrangement.h"
#include "engine/audio/SampleMixer.h"

#include <benchmark/benchmark.h>

namespace {

/// One block of the sound device, 10.7 ms, while voices keep coming and going.
void MixABlock(benchmark::State& state) {
    const auto clip = AudioClip::Make("Hum", {32000, 32000, 1}, [] { return std::vector(32000, 0.1f); });
    clip->Samples();
    SampleMixer mixer;
    std::vector<VoiceOrder> orders(state.range(0));
    std::uint64_t id = 0;
    for (VoiceOrder& order : orders)
        order = {.Id = ++id, .Clip = clip, .Gain = {1, 1}, .Loop = true};

    std::array<float, 2 * 512> block;
    std::size_t made = 0;
    for (auto _ : state) {
        ++id;
        // Each pass gives one slot a new id, in rotation. With 12 voices the first pass has id 13,
        // which goes to slot 13 % 12 = 1.
        orders[id % orders.size()].Id = id;
        mixer.Submit(orders);
        // Read after Submit, so only what Render allocates is counted.
        const std::size_t before = Allocations;
        mixer.Render(block);
        made += Allocations - before;
    }
    state.counters["allocations"] = double(made);
    if (made > 0)
        state.SkipWithError("rendering allocated");
}
BENCHMARK(MixABlock)->Arg(12)->Arg(SampleMixer::MaxVoices)->Unit(benchmark::kMicrosecond);

void SynthesiseTheFullestBar(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(Music::ArrangeIntense(8).Finish(2));
}
BENCHMARK(SynthesiseTheFullestBar)->Unit(benchmark::kMillisecond);

} // namespace
