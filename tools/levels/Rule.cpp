/*
 * Measures a campaign against one rule at a time. The constructor computes a value for each level
 * in the rule's range, Update replaces a single value, and Figure reduces the values to the number
 * that Distance and Describe use.
 */
#include "levels/Rule.h"

#include "engine/core/Format.h"

#include <algorithm>
#include <bit>
#include <numeric>

// Uses starts with 0 counted once per level, matching the zeroed Values, so that Update can retire
// the old value from the first call on.
Tally::Tally(const Rule& rule, const Campaign& campaign)
    : Subject(rule), Values(rule.Levels.Last - rule.Levels.First + 1), Uses{{0, int(Values.size())}} {
    for (int number = rule.Levels.First; number <= rule.Levels.Last; ++number)
        Update(campaign, number);
}

// A changed level is also Previous for the next one, so a rule that reads Previous needs an Update
// for both numbers.
void Tally::Update(const Campaign& campaign, int number) {
    std::int64_t& value = Values[number - Subject.Levels.First];
    const std::int64_t fresh = Subject.Value({number, campaign[number], campaign[number - 1]});
    if (Subject.Kind == Rule::Figure::DifferentValues) {
        ++Uses[fresh];
        // Figure takes the size of Uses, so a value that no level has any more must be erased.
        if (--Uses[value] == 0)
            Uses.erase(value);
    }
    Sum += fresh - value;
    value = fresh;
}

int Tally::Figure() const {
    // A bit may come from several levels, so the union is rebuilt on each call.
    if (Subject.Kind == Rule::Figure::DifferentBits)
        return std::popcount(std::accumulate(Values.begin(), Values.end(), std::uint64_t(0), std::bit_or()));
    return int(Subject.Kind == Rule::Figure::Sum ? Sum : std::ssize(Uses));
}

int Tally::Distance() const {
    const int figure = Figure();
    return std::max({0, Subject.Wanted.First - figure, figure - Subject.Wanted.Last});
}

std::string Tally::Describe() const {
    return Format("levels {0} to {1}, {2}: {3} in place of {4} to {5}", Subject.Levels.First, Subject.Levels.Last,
                  Subject.Name, Figure(), Subject.Wanted.First, Subject.Wanted.Last);
}
