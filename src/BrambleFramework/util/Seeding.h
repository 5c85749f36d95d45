#pragma once

#include "engine/math/Random.h"

#include <span>
#include <vector>

namespace Util {

/// A fresh seed. When the program was started with a seed, the seeds that follow from it.
int SeedGet();
/// Seeds the engine's generators with the program's start-up seed, or else with a fresh one.
void SeedEngine();
void SeedEngine(int seed);

/// A generator of the caller's own.
Random SysRand();
Random SysRand(int seed);
/// From `min` up to but without `max`.
float SysDouble(Random& generator, float min, float max);

/// Draws `tarSize` values as from a bag: each is used once before any is used twice.
std::vector<int> GetRandomList(std::span<const int> srcList, int tarSize);
/// The same from the values 0 to `srcSize` - 1.
std::vector<int> GetRandomList(int srcSize, int tarSize);

} // namespace Util
