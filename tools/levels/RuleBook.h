#pragma once

#include "levels/Rule.h"

#include <string_view>

/// The kinds of chunk that a level may hold before its goal.
const std::vector<ChunkRsc>& ObstacleKinds();

/// The words in which the campaign's rules are written. Each operation adds rules about the levels of `levels`, or
/// about those among them that stand at `positions` of their group of ten.
class RuleBook {
public:
    using Test = std::function<bool(const Place&)>;
    template <class Key>
    using Counts = std::vector<std::pair<Key, int>>;

    std::vector<Rule> Rules;

    void Sum(std::string name, Range levels, Range wanted, Rule::Measure value);
    void Always(std::string name, Range levels, Test test);
    /// `test` holds of the levels numbered and of no other.
    void Exactly(std::string name, Range levels, std::vector<int> numbers, Test test);

    /// How many levels have each number of obstacle chunks.
    void Lengths(Range levels, Range positions, const Counts<int>& counts);
    /// How many chunks are of each kind.
    void Kinds(Range levels, const Counts<ChunkRsc>& counts);
    /// How many chunks are of each difficulty.
    void Difficulties(Range levels, Range positions, const Counts<Diff>& counts);
    /// How many levels have each number of hard chunks.
    void HardPerLevel(Range levels, Range positions, const Counts<int>& counts);
    /// How many levels have each sequence of difficulties, written as in "EME".
    void Patterns(Range levels, const Counts<std::string_view>& counts);
    /// How many different kinds each group of ten mixes.
    void KindsPerTen(Range levels, Range wanted);
    /// The ten levels from `first` hold both kinds and no other.
    void PairBlock(int first, ChunkRsc one, ChunkRsc other);
    /// The kind of `chunk` is first met in level `number`, as chunk `place` (from 1) of `length`.
    void FirstUse(int number, CC chunk, int place, int length);
    void DifferentLists(Range levels, int wanted);
};

int CountOf(const Obstacles& chunks, Diff difficulty);
/// How often the commonest kind occurs.
int MostOfAKind(const Obstacles& chunks);
bool HasKindTwiceInARow(const Obstacles& chunks);
