/*
 * Fills the empty levels of a campaign with chunks that meet the rules, by simulated annealing.
 * The constructor puts random chunks into the gaps and adds up what the rules' tallies cost. Solve
 * then proposes small changes, applies them and takes back most of those that make matters worse.
 * Cost is kept up to date by Recount and must stay the sum over the tallies, as it decides both
 * what is accepted and when to stop.
 */
#include "Annealer.h"

#include "levels/RuleBook.h"

#include <cmath>

namespace {

constexpr int MaxLength = 5;
constexpr int Rounds = 20;
constexpr int StepsPerRound = 1'500'000;
constexpr double HotTemperature = 0.8;
constexpr double ColdTemperature = 0.1;

/// A rule without exceptions is settled first; the counts are then met within what it allows.
int CostOf(const Tally& tally) {
    // A rule that wants none of something weighs four times as much: three offences cost 12, while
    // a count that is off by three costs 3.
    return tally.Distance() * (tally.Subject.Wanted.Last == 0 ? 4 : 1);
}

} // namespace

// Levels that already have chunks are never put in Free, and so are left as they are. The list of
// tallies has one entry to spare because Exchange also recounts the level after the one it
// changed.
Annealer::Annealer(Campaign& campaign, const std::vector<Rule>& rules, Range stretch, Random& random)
    : Levels(campaign), Dice(random), TalliesOfLevel(campaign.size() + 1) {
    for (int number = stretch.First; number <= stretch.Last; ++number) {
        if (Levels[number].empty()) {
            Free.push_back(number);
            Levels[number] = {AnyChunk(), AnyChunk(), AnyChunk()};
        }
    }
    for (const Rule& rule : rules)
        if (stretch.Holds(rule.Levels.First))
            Tallies.emplace_back(rule, Levels);
    // Pointers are taken once Tallies has stopped growing, since growth could move its elements.
    for (Tally& tally : Tallies) {
        Cost += CostOf(tally);
        for (int number = tally.Subject.Levels.First; number <= tally.Subject.Levels.Last; ++number)
            TalliesOfLevel[number].push_back(&tally);
    }
}

// Returns false if some cost is left after the last round, with the levels as the last step left
// them.
bool Annealer::Solve() {
    for (int step = 0; step < Rounds * StepsPerRound && Cost > 0; ++step) {
        const double cooled = double(step % StepsPerRound) / StepsPerRound;
        // Falls evenly in ratio from 0.8 towards 0.1, passing 0.28 halfway, and jumps back to 0.8
        // with the next round to get out of a dead end.
        const double temperature = HotTemperature * std::pow(ColdTemperature / HotTemperature, cooled);
        const int before = Cost;
        std::vector<Change> changes = Propose();
        Exchange(changes);
        // A rise of 1 is kept with a chance of about 29 % at 0.8, and about 1 in 22000 at 0.1.
        // Otherwise the second Exchange undoes the first.
        if (Cost > before && Dice.Value() >= std::exp((before - Cost) / temperature))
            Exchange(changes);
    }
    return Cost == 0;
}

CC Annealer::AnyChunk() {
    const ChunkRsc kind = Dice.Pick(ObstacleKinds());
    return {kind, Diff(Dice.Range(0, 3))};
}

// The list must not be empty. The reference points into it, so a change through it changes the
// list.
CC& Annealer::AnyOf(Obstacles& chunks) {
    return chunks[Dice.Range(0, int(chunks.size()))];
}

// Works on copies of two free levels, and leaves the campaign alone until Exchange puts them in.
std::vector<Annealer::Change> Annealer::Propose() {
    enum Move {
        NewKind,
        NewDifficulty,
        Grow,
        Shrink,
        CopyNeighbour,
        TradeKinds,
        TradeDifficulties,
        HandOver,
        MoveCount
    };
    const auto anyLevel = [this] {
        const int number = Dice.Pick(Free);
        return Change{number, Levels[number]};
    };
    Change one = anyLevel();
    Change other = anyLevel();
    CC& chunk = AnyOf(one.Chunks);
    CC& otherChunk = AnyOf(other.Chunks);
    const auto place = one.Chunks.begin() + (&chunk - one.Chunks.data());

    const int move = Dice.Range(0, MoveCount);
    switch (move) {
    case NewKind:
        chunk.Rsc = AnyChunk().Rsc;
        break;
    case NewDifficulty:
        chunk.Dif = AnyChunk().Dif;
        break;
    case Grow:
        one.Chunks.push_back(AnyChunk());
        break;
    case Shrink:
        one.Chunks.erase(place);
        break;
    case CopyNeighbour:
        // The neighbour need not be a free level. If it has no chunks, the copy is refused below.
        one.Chunks = Levels[one.Number + (Dice.Range(0, 2) ? 1 : -1)];
        break;
    case TradeKinds:
        std::swap(chunk.Rsc, otherChunk.Rsc);
        break;
    case TradeDifficulties:
        std::swap(chunk.Dif, otherChunk.Dif);
        break;
    case HandOver:
        other.Chunks.push_back(chunk);
        one.Chunks.erase(place);
    }

    const auto fits = [](const Change& change) { return Range{1, MaxLength}.Holds(int(change.Chunks.size())); };
    // A level keeps one to five chunks. Two changes to the same level would overwrite each other,
    // so that draw is refused too. An empty list changes nothing and merely uses up a step.
    if (!fits(one) || !fits(other) || one.Number == other.Number)
        return {};
    // Relies on the order of the enumeration: moves from TradeKinds on alter both levels.
    return move >= TradeKinds ? std::vector{one, other} : std::vector{one};
}

// Swapping leaves the old chunks in the changes, so a second call with the same list restores the
// levels.
void Annealer::Exchange(std::vector<Change>& changes) {
    for (Change& change : changes) {
        std::swap(Levels[change.Number], change.Chunks);
        Recount(change.Number);
        // A level is also judged by the one before it.
        Recount(change.Number + 1);
    }
}

void Annealer::Recount(int number) {
    for (Tally* tally : TalliesOfLevel[number]) {
        // Takes the tally's old share out before the update and puts the new one in after it,
        // which keeps Cost right without summing all tallies.
        Cost -= CostOf(*tally);
        tally->Update(Levels, number);
        Cost += CostOf(*tally);
    }
}
