/*
 * Kills a game that saves on every frame, then starts it again on the same data folder and checks
 * that no finished save was lost. Each job repeats this in a folder of its own and stops at its
 * first failure. The game reports its frames and finished saves through `Shared`, which has to be
 * set before the game is started, so that killer and game use the same block.
 */
#include "BrambleFramework/crypto/SecurePrefs.h"
#include "abuse/Monkey.h"
#include "abuse/ToolOptions.h"
#include "abuse/Trial.h"
#include "engine/core/FatalError.h"
#include "engine/core/Files.h"
#include "engine/core/MainThread.h"
#include "engine/scene/Scene.h"
#include "game/foundation/Settings.h"
#include "piloting/Forking.h"

#include <nlohmann/json.hpp>

#include <sys/wait.h>

#include <csignal>

namespace {

constexpr std::string_view SavesKey = "saves";
constexpr int MostFramesToLive = 900;
constexpr int MostMicrosecondsMore = 5000;

/// What the game tells its killer.
struct Progress {
    // Written by the game and polled by the killer, so volatile makes each pass of the waiting
    // loop read it again.
    volatile int Frames;
    volatile int Saves; ///< The count that the last finished save held.
};

/// What all the folders have seen between them; each has a slot of its own.
struct Tally {
    int Kills, DuringWrites;
};

Progress* Shared = nullptr;

/// Far oftener than the game does by itself, so that many kills fall in the middle of a write.
void SaveEveryFrame() {
    // Counts on from what the store holds, so the number keeps rising from one kill to the next.
    const int saves = SecurePrefs::GetInt(SavesKey) + 1;
    SecurePrefs::SetInt(SavesKey, saves);
    if (Prefs::Save())
        Shared->Saves = saves;
    Shared->Frames = Shared->Frames + 1;
}

/// False if the game ended first, by a failure of its own.
bool PlayAndKill(const std::string& title, const Sandbox& sandbox, Random& dice) {
    const int frames = dice.Range(0, MostFramesToLive);
    const auto seed = std::int32_t(dice.Next());
    // Left over from the last kill, the old count could end the wait below at once. `Saves` is
    // kept, since `Inspect` compares the store with it.
    Shared->Frames = 0;
    const pid_t player = Trial::Start(title, sandbox, [&](Victim& game) {
        Trial::TrustClock(Shared->Saves);
        MainThread::OnPoll.Subscribe(&SaveEveryFrame);
        for (Monkey monkey(game, seed);;)
            monkey.Play(60);
    });
    int status = 0;
    while (Shared->Frames < frames) {
        if (waitpid(player, &status, WNOHANG) == player)
            return status == 0;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    std::this_thread::sleep_for(std::chrono::microseconds(dice.Range(0, MostMicrosecondsMore)));
    kill(player, SIGKILL);
    waitpid(player, &status, 0);
    // The game may still have ended by itself since the last poll: a clean exit or our SIGKILL
    // passes, a crash by another signal does not.
    return status == 0 || (WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
}

/// An unreadable store or database is an error entry, which fails the frame.
void Inspect(Victim& game) {
    // A file that cannot be read counts as empty text, which is not JSON, and so fails too.
    for (const auto& entry : std::filesystem::directory_iterator(Application::DataDir()))
        if (entry.path().extension() == ".json" && !nlohmann::json::accept(ReadFile(entry.path()).value_or("")))
            throw FatalError(fmt::format("{} is not JSON", entry.path().filename().string()));
    // The store may be ahead, as a kill can fall between the save and its report: with 40
    // reported, 41 passes and 39 fails.
    if (const int saves = SecurePrefs::GetInt(SavesKey); saves < Shared->Saves)
        throw FatalError(fmt::format("save {} was finished, but the store holds save {}", int(Shared->Saves), saves));
    game.RunSeconds(8);
    if (Scene::CurrentName() != "Main")
        throw FatalError("the game did not boot");
}

bool KillRepeatedly(int folder, int kills, Tally& tally) {
    const Sandbox sandbox({.Seed = folder, .Platform = folder % 2 ? Device::Android : Device::Desktop});
    const auto progress = Forking::Share<Progress>();
    Shared = progress.get();
    for (Random dice(folder); tally.Kills < kills; ++tally.Kills) {
        const std::string title = fmt::format("Folder {}, kill {}", folder, tally.Kills + 1);
        if (!PlayAndKill(title, sandbox, dice))
            return false;
        // Looked for before `Inspect` starts the game in this folder again, which may change its
        // files.
        tally.DuringWrites += exists(sandbox.Launch().DataDir / fmt::format("{}.new", Prefs::FileName));
        if (!Trial::Run(title, sandbox, Inspect))
            return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    int kills = 200;
    ToolOptions app("kill-game",
                    "Kills the game at random moments, and checks that it starts again with all it saved.");
    app.AddNumber("--kills", kills, 1, "In all; each job keeps one data folder through its share");
    app.Read(argc, argv);

    const auto tallies = Forking::Share<Tally>(app.Jobs);
    const int failures = Trial::CountFailures(app.Jobs, app.Jobs, [&](int folder) {
        // Rounding down after adding the folder makes the shares sum to `kills`: 200 over 6 jobs
        // gives four folders 33 and the last two 34.
        return KillRepeatedly(folder, (kills + folder) / app.Jobs, tallies[folder]);
    });
    Tally total{};
    for (const Tally& tally : std::span(tallies.get(), app.Jobs))
        total = {total.Kills + tally.Kills, total.DuringWrites + tally.DuringWrites};
    fmt::print("{} of {} kills left a whole store; {} fell in the middle of writing it\n", total.Kills, kills,
               total.DuringWrites);
    return failures == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
