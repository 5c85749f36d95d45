#pragma once

#include "game/challenge/Level.h"

#include <functional>
#include <string>
#include <unordered_map>

/// A level without its goal.
using Obstacles = std::vector<CC>;
/// Levels by their number; entry 0 stays empty.
using Campaign = std::vector<Obstacles>;

/// One level, as a rule sees it.
struct Place {
    int Number;
    const Obstacles& Chunks;
    const Obstacles& Previous;

    /// Within its group of ten, from 1 to 10.
    int Position() const { return (Number - 1) % 10 + 1; }
    int Length() const { return int(Chunks.size()); }
};

/// Both ends are included.
struct Range {
    int First;
    int Last = First;

    bool Holds(int value) const { return value >= First && value <= Last; }
};

/// Something that a stretch of the campaign must obey: each level gets a value, and the values must come to a figure.
struct Rule {
    enum class Figure { Sum, DifferentValues, DifferentBits };
    using Measure = std::function<std::int64_t(const Place&)>;

    std::string Name;
    Range Levels;
    Measure Value;
    Range Wanted;
    Figure Kind = Figure::Sum;
};

/// The figure of one rule, kept up to date as single levels change.
class Tally {
public:
    Tally(const Rule& rule, const Campaign& campaign);

    void Update(const Campaign& campaign, int number);
    int Figure() const;
    /// How far the figure is from the one wanted.
    int Distance() const;
    /// The rule, its figure and the one wanted, in a line.
    std::string Describe() const;

    const Rule& Subject;

private:
    std::vector<std::int64_t> Values;
    std::int64_t Sum = 0;
    std::unordered_map<std::int64_t, int> Uses;
};
