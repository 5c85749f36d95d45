/*
 * Times the firing of a score event at twenty handlers, and fails if a fire allocated or the
 * counter stood still.
 */
#include "Allocations.h"
#include "game/foundation/events/EventManager.h"

#include <benchmark/benchmark.h>

namespace {

void FireTwentyHandlers(benchmark::State& state) {
    // ClobberMemory gives the handler an effect that the compiler may not drop. The same value is
    // kept for unsubscribing.
    const EventManager::ScoreAction handler = +[](const ScoreEventArgs&) { benchmark::ClobberMemory(); };
    for (int i = 0; i < 20; ++i)
        EventManager::OnScore.Subscribe(handler);

    const std::size_t before = Allocations;
    for (auto _ : state)
        EventManager::FireScore({12, 12.9f});
    // Taken before the unsubscribing below, whose allocations must not count against the fires.
    const std::size_t made = Allocations - before;
    state.counters["allocations"] = double(made);

    // Changing the list does allocate, which shows that the count is alive.
    for (int i = 0; i < 20; ++i)
        EventManager::OnScore.Unsubscribe(handler);
    if (made > 0 || Allocations == before + made)
        state.SkipWithError("a fire allocated, or allocations are not being counted");
}
BENCHMARK(FireTwentyHandlers);

} // namespace
