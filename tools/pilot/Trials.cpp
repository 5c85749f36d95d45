#include "Trials.h"

#include "engine/core/FatalError.h"
#include "engine/math/Random.h"
#include "engine/scene/Scene.h"
#include "game/foundation/Diff.h"
#include "game/foundation/events/EventManager.h"
#include "game/gameplay/course/Difficulty.h"
#include "game/gameplay/course/LevelStream.h"
#include "game/gameplay/player/PlayerIntro.h"
#include "piloting/Forking.h"
#include "piloting/Pilot.h"

#include <fmt/format.h>

#include <map>

namespace {

struct Outcome {
    bool Passed;
    bool FellBlindly;
    Pilot::Passage Passage;
};

/// The sum of some outcomes.
struct Tally {
    int Runs = 0;
    int Passed = 0;
    int FellBlindly = 0;
    float LeastBerth = INFINITY;
    float Seconds = 0;

    void Add(const Outcome& outcome) {
        ++Runs;
        FellBlindly += outcome.FellBlindly;
        if (!outcome.Passed)
            return;
        ++Passed;
        LeastBerth = std::min(LeastBerth, outcome.Passage.Berth);
        Seconds += outcome.Passage.Seconds;
    }

    void Print(std::string_view kind, std::string_view difficulty, std::string_view remark = {}) const {
        const auto outOfAll = [this](int count) { return fmt::format("{}/{}", count, Runs); };
        fmt::print("{:<14}{:<6}{:>10}{:>12}", kind, difficulty, outOfAll(Passed), outOfAll(FellBlindly));
        if (Passed > 0)
            fmt::print("{:>8.2f}{:>9.1f}", LeastBerth, Seconds / float(Passed));
        fmt::print("{}\n", remark);
        std::fflush(stdout);
    }
};

/// Has the first chunk laid from a seed, and as if it came so late in the run as to be of that difficulty.
class Handicap : public Component {
public:
    Handicap(Diff difficulty, int seed) : Wanted(difficulty), Seed(seed) {}

protected:
    void OnEnable() override {
        Listen(EventManager::OnChunk, &Handicap::BeforeChunk);
        // Subscribing anew puts the stream after this listener.
        Pilot::Course().SetEnabled(false);
        Pilot::Course().SetEnabled(true);
    }

private:
    void BeforeChunk(const ChunkEventArgs& e) {
        if (e.StreamId != 0)
            return;
        int& laid = LevelStream::ChunkTotal[0];
        for (laid = 1; Difficulty::Curr() != Wanted;)
            ++laid;
        --laid;
        Random::Shared().Seed(Seed);
        SetEnabled(false);
    }

    Diff Wanted;
    int Seed;
};

Outcome Try(Pilot& pilot, ChunkRsc kind, Diff difficulty, int seed) {
    pilot.Owner().Add<Handicap>(difficulty, seed);
    LevelStream& course = Pilot::Course();
    course.ChunkDebug = kind;
    course.Activate();
    course.ChunkDebug = ChunkRsc::Blank;
    const bool fellBlindly = pilot.WouldFallBlindly();
    const auto passage = pilot.PassChunk();
    return {passage.has_value(), fellBlindly, passage.value_or(Pilot::Passage{})};
}

/// Calls `work` with each number below `count`, in a copy of the process each time.
void InCopies(int count, int atOnce, const std::function<void(int)>& work) {
    for (int started = 0, finished = 0; finished < count; ++finished) {
        for (; started < std::min(count, finished + atOnce); ++started)
            Forking::Start([&] { return work(started), true; });
        Forking::Finish(-1);
    }
}

} // namespace

std::vector<ChunkRsc> Trials::AllKinds() {
    using enum ChunkRsc;
    std::vector<ChunkRsc> kinds;
    for (const ChunkRsc kind : EnumValues<ChunkRsc>())
        if (kind != ErrorNotSet && kind != Background && kind != Blank && kind != Short && kind != ChallengeWin)
            kinds.push_back(kind);
    return kinds;
}

bool Trials::Run(Pilot& pilot) const {
    EventManager::FireMode(ModeEventArgs(GameMode::Endless));
    PlayerIntro::Played = true;
    if (!pilot.StartRun())
        throw FatalError("the run did not start");
    // The scenery has no part in the game, and only costs time.
    for (LevelStream* stream : Scene::FindAll<LevelStream>())
        if (stream != &Pilot::Course())
            stream->Deactivate();

    const auto difficulties = EnumValues<Diff>();
    const int runs = int(difficulties.size()) * Seeds;
    const auto outcomes = Forking::Share<Outcome>(runs);
    std::map<Diff, Tally> byDifficulty;
    Tally total;

    fmt::print("{:<20}{:>10}{:>12}{:>8}{:>9}\n", "", "passed", "blind falls", "berth", "seconds");
    for (const ChunkRsc kind : Kinds) {
        InCopies(runs, Jobs, [&](int run) {
            outcomes[run] = Try(pilot, kind, difficulties[run / Seeds], FirstSeed + run % Seeds);
        });
        for (int run = 0; const Diff difficulty : difficulties) {
            Tally row;
            std::string failures;
            for (int seed = FirstSeed; seed < FirstSeed + Seeds; ++seed, ++run) {
                for (Tally* tally : {&row, &byDifficulty[difficulty], &total})
                    tally->Add(outcomes[run]);
                if (!outcomes[run].Passed)
                    failures += fmt::format("{} {}", failures.empty() ? "  FAILED on seed" : ",", seed);
            }
            row.Print(ToString(kind), ToString(difficulty), failures);
        }
    }
    for (const auto& [difficulty, tally] : byDifficulty)
        tally.Print("All kinds", ToString(difficulty));
    total.Print("Total", "");
    return total.Passed == total.Runs;
}
