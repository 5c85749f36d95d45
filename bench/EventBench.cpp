#include "engine/core/Event.h"

#include <benchmark/benchmark.h>

namespace {

void FireTwentyHandlers(benchmark::State& state) {
    Event<> event;
    for (int i = 0; i < 20; ++i)
        event.Subscribe(+[] { benchmark::ClobberMemory(); });
    for (auto _ : state)
        event.Fire();
}
BENCHMARK(FireTwentyHandlers);

} // namespace
