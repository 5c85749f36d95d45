/*
 * Draws random numbers for a range of inputs and logs them for a person to read; nothing is
 * asserted. `Test` builds the lists of ranges, and each `TestRand` overload hands its list to the
 * shared template `LogSamples`.
 */
#include "BrambleFramework/logging/LogWrap.h"
#include "game/gameplay/course/Difficulty.h"

namespace {

template <class Number>
void LogSamples(const Difficulty::Ranges<Number>& pairs, bool high, std::string_view typeName) {
    // Everything is gathered in one log and put out once at the end. The 15 integer ranges at
    // three difficulties make 45 lines under a single heading.
    LogWrap log(LogCat::Game);
    log.AppendFormat("Difficulty.TestRand{0} ({1})", high ? "High" : "Low", typeName);
    for (const Diff diff : {Diff::Easy, Diff::Med, Diff::Hard}) {
        for (const auto& [min, max] : pairs) {
            const Number drawn = high ? Difficulty::RandHigh(min, max, diff) : Difficulty::RandLow(min, max, diff);
            log.AppendFormat("\n Rand ({0}, {1}, {2}) = {3}", min, max, diff, drawn);
        }
    }
    log.Output();
}

} // namespace

void Difficulty::Test() {
    // The narrow ranges show the edges, and the repeated ones the spread.
    Ranges<int> ints{{0, 0}, {0, 1}, {0, 2}, {0, 3}, {0, 4}, {3, 3}, {3, 4}, {3, 5}, {3, 6}, {3, 7}};
    ints.resize(ints.size() + 5, {100, 300});
    // Ten copies of each of the three ranges, so 30 pairs.
    Ranges<float> floats;
    for (const auto& range : Ranges<float>{{0, 1}, {3, 7}, {100, 300}})
        floats.resize(floats.size() + 10, range);

    for (const bool high : {true, false}) {
        TestRand(ints, high);
        TestRand(floats, high);
    }
}

void Difficulty::TestRand(const Ranges<int>& pairs, bool high) {
    LogSamples(pairs, high, "int");
}

void Difficulty::TestRand(const Ranges<float>& pairs, bool high) {
    LogSamples(pairs, high, "float");
}
