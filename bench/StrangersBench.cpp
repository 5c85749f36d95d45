#include "platform/multiplayer/wire/Strangers.h"

#include <benchmark/benchmark.h>

namespace {

using namespace std::chrono_literals;

/// Callers from the one address that counts only towards the whole, once its strangers hold every place there is, each
/// from a port of its own: each takes the place of whichever of the address's ports gives way first. What one costs
/// grows with the places held only as finding one among them does, not as walking them would.
void TakeAPlaceAtAFullAddress(benchmark::State& state) {
    constexpr std::uint32_t local = 0x7f000001;
    const int places = int(state.range(0));
    Wire::Strangers strangers({places, 4, 16}, local, 3s, 1s);
    Wire::Strangers::Clock::time_point now = Wire::Strangers::Clock::now();
    std::uint32_t connect = 0;
    // Ten to a port, as a game's crowd of players shares its socket.
    for (int place = 0; place < places; ++place)
        strangers.Count({{local, 1000 + place / 10}, ++connect, now - 2s + std::chrono::microseconds(place)});
    int port = 10000;
    long taken = 0;
    for (auto _ : state) {
        now += 2ms;
        port = port == 65000 ? 10000 : port + 1;
        std::optional<Wire::Strangers::Stranger> displaced;
        taken += strangers.Admit({{local, port}, ++connect, now}, displaced);
    }
    state.counters["taken"] = benchmark::Counter(double(taken), benchmark::Counter::kAvgIterations);
    if (taken == 0)
        state.SkipWithError("no caller took a place");
}
BENCHMARK(TakeAPlaceAtAFullAddress)->Arg(64)->Arg(1023);

} // namespace
