#include "content/avatars/models/Designs.h"

#include <benchmark/benchmark.h>

namespace {

/// One avatar's mesh, averaged over the whole roster. The title screen makes one at every step of its row.
void ModelAvatar(benchmark::State& state) {
    const Toys::Designs designs = Toys::AllDesigns();
    std::size_t made = 0, triangles = 0;
    for (auto _ : state)
        triangles += designs[made++ % designs.size()].Make().Data().Indices.size() / 3;
    state.counters["triangles"] = double(triangles) / double(made);
}

BENCHMARK(ModelAvatar)->Unit(benchmark::kMillisecond);

} // namespace
