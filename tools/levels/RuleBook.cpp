/*
 * Translates statements about levels into Rule objects, each with a function that gives one level
 * a number. Most operations go through Sum, which adds those numbers up; Always and Exactly count
 * exceptions and want zero. KindsPerTen and DifferentLists push their rules directly, because they
 * count distinct bits or distinct values instead. The functions capture their arguments by value,
 * since the rules outlive the calls that make them.
 */
#include "levels/RuleBook.h"

#include "engine/core/Format.h"

#include <algorithm>

namespace {

int CountOf(const Obstacles& chunks, ChunkRsc kind) {
    return int(std::ranges::count(chunks, kind, &CC::Rsc));
}

// A kind missing from ObstacleKinds would give 17, one past the last index.
int KindIndex(const CC& chunk) {
    return int(std::ranges::find(ObstacleKinds(), chunk.Rsc) - ObstacleKinds().begin());
}

std::int64_t KindBits(const Place& level) {
    std::int64_t bits = 0;
    for (const CC& chunk : level.Chunks)
        bits |= 1 << KindIndex(chunk);
    return bits;
}

/// Differs for different lists.
std::int64_t ListNumber(const Place& level) {
    // Each chunk takes seven bits, five for the kind and two for the difficulty. The leading 1
    // keeps lists of different lengths apart, as a first chunk of all zero bits would otherwise
    // vanish.
    std::int64_t number = 1;
    for (const CC& chunk : level.Chunks)
        number = number << 7 | KindIndex(chunk) << 2 | int(chunk.Dif);
    return number;
}

std::string At(Range positions) {
    return Format("at positions {0} to {1}", positions.First, positions.Last);
}

} // namespace

const std::vector<ChunkRsc>& ObstacleKinds() {
    using enum ChunkRsc;
    static const std::vector<ChunkRsc> kinds{
        BigBalls, Billboards, BootRun,     Crushers,     Dreadmill,   Goalposts,    PendulumHop, PendulumRun, Sliders,
        SpikePit, SpinCycle,  SuckerPunch, SweeperAlley, SweeperRush, TotemCascade, TotemConga,  Wheels};
    return kinds;
}

int CountOf(const Obstacles& chunks, Diff difficulty) {
    return int(std::ranges::count(chunks, difficulty, &CC::Dif));
}

// Gives 0 for an empty list.
int MostOfAKind(const Obstacles& chunks) {
    int most = 0;
    for (const CC& chunk : chunks)
        most = std::max(most, CountOf(chunks, chunk.Rsc));
    return most;
}

bool HasKindTwiceInARow(const Obstacles& chunks) {
    return std::ranges::adjacent_find(chunks, {}, &CC::Rsc) != chunks.end();
}

void RuleBook::Sum(std::string name, Range levels, Range wanted, Rule::Measure value) {
    Rules.push_back({std::move(name), levels, std::move(value), wanted});
}

// The sum is the number of levels that fail, so a Tally's distance shows how many need changing.
void RuleBook::Always(std::string name, Range levels, Test test) {
    Sum("exceptions to: " + name, levels, {0}, [test](const Place& level) { return !test(level); });
}

void RuleBook::Exactly(std::string name, Range levels, std::vector<int> numbers, Test test) {
    // A listed level that fails the test and an unlisted one that passes it each count as one
    // exception.
    Always("only the listed levels " + name, levels,
           [=](const Place& level) { return test(level) == (std::ranges::count(numbers, level.Number) > 0); });
}

void RuleBook::Lengths(Range levels, Range positions, const Counts<int>& counts) {
    for (const auto& [length, count] : counts)
        Sum(Format("levels of {0} chunks {1}", length, At(positions)), levels, {count},
            [=](const Place& level) { return positions.Holds(level.Position()) && level.Length() == length; });
}

void RuleBook::Kinds(Range levels, const Counts<ChunkRsc>& counts) {
    for (const auto& [kind, count] : counts)
        Sum(Format("{0} chunks", kind), levels, {count},
            [=](const Place& level) { return CountOf(level.Chunks, kind); });
}

void RuleBook::Difficulties(Range levels, Range positions, const Counts<Diff>& counts) {
    for (const auto& [difficulty, count] : counts)
        Sum(Format("{0} chunks {1}", difficulty, At(positions)), levels, {count}, [=](const Place& level) {
            // Levels at other positions add 0, so the range can span whole tens.
            return positions.Holds(level.Position()) ? CountOf(level.Chunks, difficulty) : 0;
        });
}

void RuleBook::HardPerLevel(Range levels, Range positions, const Counts<int>& counts) {
    for (const auto& [hard, count] : counts)
        Sum(Format("levels of {0} hard chunks {1}", hard, At(positions)), levels, {count}, [=](const Place& level) {
            return positions.Holds(level.Position()) && CountOf(level.Chunks, Diff::Hard) == hard;
        });
}

// The lengths must match too, so "EE" does not match a level of three Easy chunks. The rule keeps
// only a view of the pattern, whose text must therefore outlive it; string literals do.
void RuleBook::Patterns(Range levels, const Counts<std::string_view>& counts) {
    const auto letter = [](const CC& chunk) { return "EMH"[int(chunk.Dif)]; };
    for (const auto& [pattern, count] : counts)
        Sum(Format("levels of the pattern {0}", pattern), levels, {count},
            [=](const Place& level) { return std::ranges::equal(level.Chunks, pattern, {}, letter); });
}

void RuleBook::KindsPerTen(Range levels, Range wanted) {
    // Adds one rule per ten, so {501, 750} gives 25. The range should start at position 1 and end
    // at position 10, as the last group always runs to first + 9.
    for (int first = levels.First; first < levels.Last; first += 10)
        Rules.push_back({"different kinds", {first, first + 9}, KindBits, wanted, Rule::Figure::DifferentBits});
}

void RuleBook::PairBlock(int first, ChunkRsc one, ChunkRsc other) {
    // Both rules are needed: the second alone would accept ten levels of just one of the kinds.
    KindsPerTen({first, first + 9}, {2});
    Sum(Format("chunks other than {0} and {1}", one, other), {first, first + 9}, {0},
        [=](const Place& level) { return level.Length() - CountOf(level.Chunks, one) - CountOf(level.Chunks, other); });
}

// For Sliders at 157 as chunk 3 of 3, levels 1 to 156 must hold none and level 157 exactly one, in
// last place.
void RuleBook::FirstUse(int number, CC chunk, int place, int length) {
    Kinds({1, number - 1}, {{chunk.Rsc, 0}});
    Kinds({number}, {{chunk.Rsc, 1}});
    // The length is tested first, so that the index stays within the list; this relies on place
    // being from 1 to length.
    Always(Format("{0} is first met as chunk {1} of {2}", chunk.Rsc, place, length), {number},
           [=](const Place& level) { return level.Length() == length && level.Chunks[place - 1] == chunk; });
}

void RuleBook::DifferentLists(Range levels, int wanted) {
    Rules.push_back({"different lists", levels, ListNumber, {wanted}, Rule::Figure::DifferentValues});
}
