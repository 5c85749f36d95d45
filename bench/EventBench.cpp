#include "game/foundation/events/EventManager.h"

#include <benchmark/benchmark.h>

#include <cstdlib>

namespace {

thread_local std::size_t Allocations = 0;

void FireTwentyHandlers(benchmark::State& state) {
    const EventManager::ScoreAction handler = +[](const ScoreEventArgs&) { benchmark::ClobberMemory(); };
    for (int i = 0; i < 20; ++i)
        EventManager::OnScore.Subscribe(handler);

    const std::size_t before = Allocations;
    for (auto _ : state)
        EventManager::FireScore({12, 12.9f});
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

[[gnu::noinline]] void* operator new(std::size_t size) {
    ++Allocations;
    if (void* memory = std::malloc(size))
        return memory;
    throw std::bad_alloc();
}

[[gnu::noinline]] void operator delete(void* memory) noexcept {
    std::free(memory);
}

[[gnu::noinline]] void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}
