/*
 * Builds the list of rules that a campaign of 1250 levels is measured against, mostly as counts
 * that must come to a stated figure. CampaignRules makes one RuleBook, adds the rules that all
 * stretches share, then passes the book to one function per stretch, each appending to the same
 * vector. Nothing is measured here: a Rule only stores what to measure and the figure wanted, and
 * Tally does the counting. Lengths, difficulties, kinds and patterns count the same chunks in
 * different ways, so a change to one figure can call for matching changes in others.
 */
#include "levels/CampaignRules.h"

#include "game/challenge/tables/LevelRow.h"
#include "levels/RuleBook.h"

#include <algorithm>

namespace {

using namespace LevelTables;

// Positions within a group of ten.
constexpr Range Early{1, 6};
constexpr Range Late{7, 9};
// Last defaults to First, so this holds position 10 alone.
constexpr Range Tenth{10};
constexpr Range Anywhere{1, 10};

/// The fifty levels that are `index` fifties after level `first`.
constexpr Range Fifty(int first, int index) {
    // The index counts from 0, so Fifty(501, 2) is 601 to 650.
    return {first + 50 * index, first + 50 * index + 49};
}

// Difficulty plays no part: an Easy and a Med chunk of one kind count as a repeat.
bool RepeatsAKind(const Place& level) {
    return MostOfAKind(level.Chunks) > 1;
}

// The first match wins, so the numbered exceptions must stay above the rules by position. Level 36
// stands at position 6, where Early would give one or two chunks, yet it needs three.
Range WantedLength(const Place& level) {
    const auto isAmong = [&](std::initializer_list<int> numbers) { return std::ranges::count(numbers, level.Number); };
    if (isAmong({7, 8, 9, 17, 18, 19, 29}))
        return {1};
    if (isAmong({10, 20, 30}))
        return {2};
    if (isAmong({31, 36, 41, 46}))
        return {3};
    // The last level is also a tenth, and without this line it would fall through to four or five
    // chunks.
    if (level.Number == LevelCount)
        return {6};
    if (Early.Holds(level.Position()))
        return {1, 2};
    // Early has already returned, so what is not Late here is position 10: level 740 needs exactly
    // three chunks, level 760 four or five.
    if (level.Number <= 750)
        return Late.Holds(level.Position()) ? Range{2, 3} : Range{3};
    return Late.Holds(level.Position()) ? Range{3, 4} : Range{4, 5};
}

void AddCommonRules(RuleBook& book, Range levels) {
    book.Always("the length suits the position", levels,
                [](const Place& level) { return WantedLength(level).Holds(level.Length()); });
    // The whole list is passed for each stretch, but a rule measures only the levels in its own
    // range. All the numbers lie below 500, so for the later stretches this says that no level
    // copies the one before. Level 501 is still compared with level 500.
    book.Exactly("copy the one before", levels, {154, 252, 262, 314, 362, 374, 375, 402, 414, 416, 424},
                 [](const Place& level) { return level.Chunks == level.Previous; });
    // Together with the next rule this limits unlisted levels to two chunks of a kind: three would
    // be an exception here, four or more an exception there.
    book.Exactly("hold a kind three times", levels,
                 {788, 810, 900, 1019, 1027, 1030, 1090, 1099, 1150, 1158, 1247, 1249},
                 [](const Place& level) { return MostOfAKind(level.Chunks) == 3; });
    book.Always("no kind four times", levels, [](const Place& level) { return MostOfAKind(level.Chunks) < 4; });
}

void AddOpeningDifficulties(RuleBook& book) {
    struct Share {
        int Chunks, Med, LevelsWithMed;
    };
    int index = 0;
    // The second row means 106 chunks, 36 of them Med and so 70 Easy, with the Med ones spread
    // over 29 levels. The first five totals add up to 477, which the lengths for levels 1 to 250
    // also give: 85 + 2 * 103 + 3 * 62.
    for (const Share share : {Share{81, 0, 0},
                              {106, 36, 29},
                              {97, 38, 29},
                              {96, 34, 28},
                              {97, 34, 27},
                              {96, 30, 28},
                              {95, 24, 23},
                              {92, 24, 20},
                              {98, 36, 27},
                              {102, 31, 27}}) {
        // The index moves on once per row, so the rows must stay in level order: the first covers
        // 1 to 50, the last 451 to 500.
        const Range levels = Fifty(1, index++);
        book.Difficulties(levels, Anywhere,
                          {{Diff::Easy, share.Chunks - share.Med}, {Diff::Med, share.Med}, {Diff::Hard, 0}});
        book.Sum("levels with a Med chunk", levels, {share.LevelsWithMed},
                 [](const Place& level) { return CountOf(level.Chunks, Diff::Med) > 0; });
    }
    // The range cannot reach 57, a hand-made level of three Med chunks and no Easy one.
    book.Always("several chunks are not all Med", {1, 56},
                [](const Place& level) { return level.Length() == 1 || CountOf(level.Chunks, Diff::Easy) > 0; });
}

void AddOpeningKinds(RuleBook& book) {
    // These add up to 960, the same as the chunk totals in AddOpeningDifficulties, so raising one
    // kind means lowering another.
    book.Kinds({1, 500}, {{SweeperRush, 88},
                          {SpikePit, 84},
                          {Crushers, 81},
                          {PendulumRun, 77},
                          {Dreadmill, 72},
                          {TotemConga, 70},
                          {Goalposts, 69},
                          {BigBalls, 65},
                          {PendulumHop, 63},
                          {SuckerPunch, 53},
                          {SpinCycle, 51},
                          {BootRun, 43},
                          {TotemCascade, 41},
                          {SweeperAlley, 40},
                          {Wheels, 24},
                          {Billboards, 20},
                          {Sliders, 19}});

    // The hand-made first twenty levels bring in the other six kinds.
    book.FirstUse(21, Easy(BigBalls), 1, 1);
    book.FirstUse(22, Easy(SweeperAlley), 1, 1);
    book.FirstUse(23, Easy(Goalposts), 1, 1);
    book.FirstUse(52, Easy(PendulumHop), 2, 2);
    book.FirstUse(55, Easy(SpikePit), 2, 2);
    book.FirstUse(101, Med(TotemCascade), 1, 2);
    book.FirstUse(106, Med(SpinCycle), 2, 2);
    book.FirstUse(157, Easy(Sliders), 3, 3);
    book.FirstUse(261, Easy(BootRun), 1, 1);
    book.FirstUse(264, Med(Wheels), 1, 1);
    // Agrees with the hand-made level 350, which opens with Easy Billboards and has three chunks.
    book.FirstUse(350, Easy(Billboards), 1, 3);
}

void AddOpeningBlocks(RuleBook& book) {
    book.KindsPerTen({1, 250}, {5, 13});
    // The tens from 291, 341, 391, 441 and 491 are those that the pair blocks below leave out, so
    // each ten from 251 to 500 is either mixed or a pair block.
    for (int first = 291; first < 500; first += 50)
        book.KindsPerTen({first, first + 9}, {9, 13});
    book.PairBlock(251, SpikePit, SweeperRush);
    book.PairBlock(261, BootRun, Wheels);
    // The order of the two kinds affects only the rule's name: this block asks for the same mix as
    // the one at 261.
    book.PairBlock(271, Wheels, BootRun);
    book.PairBlock(281, BigBalls, Goalposts);
    book.PairBlock(301, Goalposts, Crushers);
    book.PairBlock(311, TotemConga, SuckerPunch);
    book.PairBlock(321, SweeperRush, Crushers);
    book.PairBlock(331, Dreadmill, SweeperRush);
    book.PairBlock(351, PendulumRun, Crushers);
    book.PairBlock(361, SpikePit, TotemConga);
    book.PairBlock(371, PendulumHop, Goalposts);
    book.PairBlock(381, Billboards, PendulumHop);
    book.PairBlock(401, BootRun, SpinCycle);
    book.PairBlock(411, SweeperRush, BigBalls);
    book.PairBlock(421, Dreadmill, Sliders);
    book.PairBlock(431, SweeperAlley, Billboards);
    book.PairBlock(451, SpikePit, PendulumHop);
    book.PairBlock(461, TotemConga, SpinCycle);
    book.PairBlock(471, PendulumRun, SpikePit);
    book.PairBlock(481, SweeperRush, PendulumRun);
}

void AddRulesTo500(RuleBook& book) {
    book.Lengths({1, 250}, Anywhere, {{1, 85}, {2, 103}, {3, 62}});
    book.Lengths({251, 500}, Anywhere, {{1, 70}, {2, 127}, {3, 53}});
    // Level 47 is at position 7, so the early levels really start at 51: 45 tens of six make 129 +
    // 141 = 270. The late ones gain 47, 48 and 49, hence 74 + 64 = 45 * 3 + 3.
    book.Lengths({47, 500}, Early, {{1, 129}, {2, 141}});
    book.Lengths({47, 500}, Late, {{2, 74}, {3, 64}});
    AddOpeningDifficulties(book);
    AddOpeningKinds(book);
    AddOpeningBlocks(book);
    // The hand-made level 31 holds TotemConga twice, so the range without repeats can go no
    // further than 30.
    book.Sum("levels that repeat a kind", {1, 30}, {0}, RepeatsAKind);
    book.Sum("levels that repeat a kind", {1, 500}, {127}, RepeatsAKind);
    book.DifferentLists({1, 500}, 316);
}

void AddRulesTo750(RuleBook& book) {
    constexpr Range Levels{501, 750};
    book.Lengths(Levels, Early, {{1, 84}, {2, 66}});
    book.Lengths(Levels, Late, {{2, 40}, {3, 35}});

    book.Kinds(Levels, {{Billboards, 38},
                        {BigBalls, 36},
                        {Wheels, 35},
                        {PendulumHop, 35},
                        {SpinCycle, 32},
                        {BootRun, 30},
                        {Sliders, 29},
                        {SweeperRush, 28},
                        {PendulumRun, 28},
                        {SweeperAlley, 27},
                        {Dreadmill, 26},
                        {Goalposts, 25},
                        {SuckerPunch, 25},
                        {TotemCascade, 25},
                        {TotemConga, 21},
                        {SpikePit, 19},
                        {Crushers, 17}});
    book.Exactly("repeat a kind", Levels,
                 {505, 520, 528, 547, 577, 580, 607, 617, 622, 662, 668, 674, 677, 707, 737, 750}, RepeatsAKind);
    // A kind twice in a row is also a repeat, so these 14 are among the 16 levels listed above; in
    // the other two the equal kinds stand apart.
    book.Sum("levels with a kind twice in a row", Levels, {14},
             [](const Place& level) { return HasKindTwiceInARow(level.Chunks); });
    book.KindsPerTen(Levels, {8, 14});

    book.Difficulties(Levels, Early, {{Diff::Easy, 137}, {Diff::Med, 79}, {Diff::Hard, 0}});
    book.Difficulties(Levels, Late, {{Diff::Easy, 122}, {Diff::Med, 63}, {Diff::Hard, 0}});
    book.Difficulties(Levels, Tenth, {{Diff::Easy, 45}, {Diff::Med, 29}, {Diff::Hard, 1}});
    int index = 0;
    // Each pair is the Med count and the chunk count of one fifty. They add up to 171 and 476, in
    // agreement with the three rules by position above.
    for (const auto& [med, chunks] : {std::pair{38, 93}, {35, 97}, {34, 93}, {33, 100}, {31, 93}}) {
        const Range levels = Fifty(Levels.First, index++);
        book.Difficulties(levels, Anywhere, {{Diff::Med, med}});
        book.Sum("chunks", levels, {chunks}, &Place::Length);
    }
    // The counts add up to 250, one pattern per level, so no other pattern fits. The single HEM is
    // the hand-made level 750, which also holds the one Hard chunk of this stretch.
    book.Patterns(Levels, {{"E", 54},
                           {"EE", 48},
                           {"M", 30},
                           {"ME", 22},
                           {"EM", 20},
                           {"MM", 16},
                           {"EEE", 15},
                           {"EME", 11},
                           {"EEM", 9},
                           {"MME", 7},
                           {"MEE", 7},
                           {"MMM", 5},
                           {"MEM", 3},
                           {"EMM", 2},
                           {"HEM", 1}});
}

// Takes one count per fifty, starting at levels.First. The end of the range is not consulted, so a
// stretch of 250 levels needs exactly five counts.
void AddHardPerFifty(RuleBook& book, Range levels, std::initializer_list<int> counts) {
    int index = 0;
    for (const int hard : counts)
        book.Difficulties(Fifty(levels.First, index++), Anywhere, {{Diff::Hard, hard}});
}

bool HasFiveChunks(const Place& level) {
    return level.Length() == 5;
}

void AddRulesTo1000(RuleBook& book) {
    constexpr Range Levels{751, 1000};
    book.Lengths(Levels, Early, {{1, 80}, {2, 70}});
    book.Lengths(Levels, Late, {{3, 37}, {4, 38}});
    // The other nine tenth levels are left with four chunks, which makes 16 * 5 + 9 * 4 = 116, the
    // total of the difficulties at position 10 below.
    book.Exactly("have five chunks", Levels,
                 {760, 780, 790, 810, 820, 840, 850, 880, 910, 920, 930, 940, 960, 970, 990, 1000}, HasFiveChunks);

    book.Kinds(Levels, {{Billboards, 52},
                        {Wheels, 48},
                        {SweeperRush, 42},
                        {Goalposts, 39},
                        {BootRun, 37},
                        {Dreadmill, 35},
                        {SpinCycle, 35},
                        {Crushers, 35},
                        {SuckerPunch, 34},
                        {TotemConga, 34},
                        {SweeperAlley, 34},
                        {PendulumRun, 33},
                        {SpikePit, 32},
                        {PendulumHop, 31},
                        {Sliders, 27},
                        {TotemCascade, 26},
                        {BigBalls, 25}});
    book.Sum("levels that repeat a kind", Levels, {42}, RepeatsAKind);

    book.Difficulties(Levels, Early, {{Diff::Easy, 146}, {Diff::Med, 74}, {Diff::Hard, 0}});
    book.Difficulties(Levels, Late, {{Diff::Easy, 101}, {Diff::Med, 103}, {Diff::Hard, 59}});
    book.Difficulties(Levels, Tenth, {{Diff::Easy, 37}, {Diff::Med, 34}, {Diff::Hard, 45}});
    // Weighted by their keys, these two rules must give the Hard totals above: 39 + 2 * 10 = 59
    // for the late levels and 2 + 2 * 14 + 3 * 5 = 45 for the tenth ones.
    book.HardPerLevel(Levels, Late, {{0, 26}, {1, 39}, {2, 10}});
    book.HardPerLevel(Levels, Tenth, {{0, 4}, {1, 2}, {2, 14}, {3, 5}});
    // Covers 850, 860, 870 and 880, which settles which four tenth levels have no Hard chunk.
    book.Difficulties({850, 880}, Tenth, {{Diff::Hard, 0}});
    AddHardPerFifty(book, Levels, {24, 19, 16, 25, 20});
}

void AddRulesTo1250(RuleBook& book) {
    constexpr Range Levels{1001, 1250};
    book.Lengths(Levels, Early, {{1, 75}, {2, 75}});
    book.Lengths(Levels, Late, {{3, 39}, {4, 36}});
    // Level 1250 is not listed because it has six chunks, not five.
    book.Exactly("have five chunks", Levels,
                 {1010, 1020, 1040, 1050, 1060, 1090, 1100, 1120, 1150, 1160, 1170, 1190, 1220, 1230}, HasFiveChunks);

    // These six add up to all the chunks there are.
    book.Kinds(Levels, {{SuckerPunch, 123},
                        {SweeperRush, 107},
                        {Crushers, 100},
                        {TotemConga, 94},
                        {PendulumRun, 94},
                        {Dreadmill, 84}});
    book.Sum("levels that repeat a kind", Levels, {75}, RepeatsAKind);

    book.Difficulties(Levels, Early, {{Diff::Easy, 143}, {Diff::Med, 82}, {Diff::Hard, 0}});
    book.Difficulties(Levels, Late, {{Diff::Easy, 105}, {Diff::Med, 97}, {Diff::Hard, 59}});
    book.Difficulties(Levels, Tenth, {{Diff::Easy, 25}, {Diff::Med, 30}, {Diff::Hard, 61}});
    book.HardPerLevel(Levels, Late, {{0, 35}, {1, 23}, {2, 15}, {3, 2}});
    // The counts cover all 25 tenth levels, so none goes without a Hard chunk. The entry for six
    // is level 1250.
    book.HardPerLevel(Levels, Tenth, {{1, 6}, {2, 9}, {3, 6}, {4, 2}, {5, 1}, {6, 1}});
    AddHardPerFifty(book, Levels, {21, 21, 23, 29, 26});
}

} // namespace

std::vector<Rule> CampaignRules() {
    RuleBook book;
    for (const Range levels : Stretches)
        AddCommonRules(book, levels);
    AddRulesTo500(book);
    AddRulesTo750(book);
    AddRulesTo1000(book);
    AddRulesTo1250(book);
    // Rules is a member of a local, which a plain return would copy; the move hands the vector
    // over.
    return std::move(book.Rules);
}
