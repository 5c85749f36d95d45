#pragma once

#include "engine/math/Random.h"
#include "levels/Rule.h"

/// Fills the empty levels of one stretch by simulated annealing, with the distance from the rules as its cost.
class Annealer {
public:
    /// Only the rules about `stretch` count. The campaign and the rules must outlive the annealer.
    Annealer(Campaign& campaign, const std::vector<Rule>& rules, Range stretch, Random& random);

    /// Whether it came to levels that obey every rule.
    bool Solve();

private:
    struct Change {
        int Number;
        Obstacles Chunks;
    };

    CC AnyChunk();
    CC& AnyOf(Obstacles& chunks);
    std::vector<Change> Propose();
    /// Exchanges the changes with the campaign's levels, so that a second call undoes the first.
    void Exchange(std::vector<Change>& changes);
    void Recount(int number);

    Campaign& Levels;
    Random& Dice;
    std::vector<int> Free; ///< The numbers of the levels that may change.
    std::vector<Tally> Tallies;
    std::vector<std::vector<Tally*>> TalliesOfLevel;
    int Cost = 0;
};
