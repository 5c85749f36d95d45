// Writes the campaign's tables: the hand-made levels, and between them levels that obey the campaign's rules.

#include "Annealer.h"
#include "engine/core/Console.h"
#include "engine/core/Files.h"
#include "levels/CampaignRules.h"

#include <fmt/format.h>

namespace {

constexpr int Seed = 1;
// Has to equal `LevelSetSize`, or the static_assert in the written tables fails.
constexpr int TableSize = 250;

// A format string for fmt, so doubled braces come out single: `{}}};` gives the rows and then
// `};`. The rows come first, then the number of the table's last level, which `{:04}` pads: 250
// gives `InitToL0250`.
constexpr std::string_view TableSource = R"(// Written by tools/generate-levels.

#include "game/challenge/tables/LevelRow.h"

namespace {{

using namespace LevelTables;

// clang-format off
constexpr Row Rows[] = {{
{}}};
// clang-format on

}} // namespace

std::vector<CL> Challenge::InitToL{:04}() {{
    static_assert(std::size(Rows) == LevelSetSize);
    return ToLevels(Rows);
}}
)";

std::string RowsOf(const Campaign& campaign, Range levels) {
    std::string rows;
    for (int number = levels.First; number <= levels.Last; ++number) {
        // `{{` is a literal brace and `{}` the number, so level 7 begins with `{7`. The closing
        // brace below is appended without fmt and so stands single.
        rows += fmt::format("    {{{}", number);
        for (const CC& chunk : campaign[number])
            rows += fmt::format(", {}({})", ToString(chunk.Dif), ToString(chunk.Rsc));
        rows += "},\n";
    }
    return rows;
}

void ReportBrokenRules(const Campaign& campaign, const std::vector<Rule>& rules, Range stretch) {
    // Tallies each rule afresh on the campaign as `Solve` left it. A rule is reported with the
    // stretch that holds its first level.
    for (const Rule& rule : rules)
        if (const Tally tally(rule, campaign); stretch.Holds(rule.Levels.First) && tally.Distance() > 0)
            Console::Error(tally.Describe());
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        Console::Error("usage: generate-levels src/game/challenge/tables");
        return 2;
    }

    const std::vector<Rule> rules = CampaignRules();
    Campaign campaign = HandMadeLevels();
    Random random(Seed);
    for (const Range stretch : Stretches) {
        if (!Annealer(campaign, rules, stretch, random).Solve()) {
            ReportBrokenRules(campaign, rules, stretch);
            return EXIT_FAILURE;
        }
    }

    // Reached only once every stretch is solved, so a failure above leaves the tables on disk
    // untouched. The first pass takes levels 1 to 250 into LevelsTo0250.cpp.
    for (int last = TableSize; last <= LevelCount; last += TableSize) {
        const auto path = std::filesystem::path(argv[1]) / fmt::format("LevelsTo{:04}.cpp", last);
        const std::string source = fmt::format(TableSource, RowsOf(campaign, {last - TableSize + 1, last}), last);
        if (const WriteError error = WriteFile(path, source)) {
            Console::Error(fmt::format("cannot write {}: {}", error.File.string(), error.Code.message()));
            return EXIT_FAILURE;
        }
    }
}
