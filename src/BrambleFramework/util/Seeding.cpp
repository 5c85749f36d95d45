/*
 * Supplies seeds, generators and random draws. SeedGet is the source of fresh seeds for SeedEngine
 * and SysRand, and a launch seed makes its results repeatable. GetRandomList draws from the shared
 * generator, so its results depend on how SeedEngine set that generator and on the draws made
 * since.
 */
#include "BrambleFramework/util/Seeding.h"

#include "BrambleFramework/logging/LogWrap.h"
#include "BrambleFramework/util/Extensions.h"
#include "engine/core/Application.h"

#include <algorithm>
#include <numeric>
#include <random>

namespace {

void AppendList(LogWrap& log, std::string_view title, std::span<const int> values) {
    log.Append(title);
    for (int value : values)
        log.AppendFormat(" {0}", value);
    log.AppendLineFormat(" (Count = {0})", values.size());
}

} // namespace

namespace Util {

int SeedGet() {
    if (const std::optional<int> launchSeed = Application::Options().Seed) {
        // Being static, it is seeded on the first call only, and each later call gets the next
        // value. Which caller gets which seed therefore depends on the order of the calls.
        static Random repeatable(*launchSeed);
        return int(repeatable.Next());
    }
    return int(std::random_device()());
}

void SeedEngine() {
    const std::optional<int> launchSeed = Application::Options().Seed;
    // The launch seed is used as it is, without taking a value from the sequence in SeedGet.
    SeedEngine(launchSeed ? *launchSeed : SeedGet());
}

void SeedEngine(int seed) {
    Random::Shared().Seed(seed);
    // Another seed, or the looks would echo the course's draws.
    Random::Cosmetic().Seed(~seed);
}

Random SysRand() {
    return SysRand(SeedGet());
}

Random SysRand(int seed) {
    return Random(seed);
}

float SysDouble(Random& generator, float min, float max) {
    return Extensions::NextFloat(generator, min, max);
}

std::vector<int> GetRandomList(std::span<const int> srcList, int tarSize) {
    std::vector<int> drawn;
    std::vector<int> bag;
    // An empty source ends the loop at once, since the bag could never be filled. A `tarSize` of 0
    // or less gives an empty list.
    while (!srcList.empty() && std::ssize(drawn) < tarSize) {
        // With 3 source values and a `tarSize` of 5, the bag is refilled once, before the fourth
        // draw. A value may then follow itself across the refill.
        if (bag.empty())
            bag.assign(srcList.begin(), srcList.end());
        const auto pick = bag.begin() + Random::Shared().Range(0, int(bag.size()));
        drawn.push_back(*pick);
        bag.erase(pick);
    }

    // The lists are put into text only when the category is being logged.
    if (LogWrap::CategoryEnabled(LogCat::Bramble)) {
        LogWrap log(LogCat::Bramble);
        AppendList(log, "Source List:", srcList);
        AppendList(log, "Target List:", drawn);
        log.Output();
    }
    return drawn;
}

std::vector<int> GetRandomList(int srcSize, int tarSize) {
    // A negative size would turn into a huge unsigned count, so it is raised to 0.
    std::vector<int> source(std::max(srcSize, 0));
    std::iota(source.begin(), source.end(), 0);
    return GetRandomList(source, tarSize);
}

} // namespace Util
