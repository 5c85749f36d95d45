#include "BrambleFramework/crypto/SecurePrefs.h"
#include "abuse/ToolOptions.h"
#include "abuse/Trial.h"
#include "engine/core/FatalError.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/Scene.h"
#include "game/foundation/Keys.h"
#include "game/foundation/Settings.h"
#include "game/foundation/currency/Coins.h"
#include "game/foundation/events/EventManager.h"
#include "game/gameplay/Layers.h"
#include "game/gameplay/player/Player.h"
#include "game/modes/versus/Versus.h"
#include "piloting/Forking.h"
#include "platform/multiplayer/Multiplayer.h"
#include "support/RelayProcess.h"

#include <fmt/format.h>

#include <sys/inotify.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <poll.h>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

constexpr int Purse = 1000;
constexpr double Patience = 60; ///< Seconds by the clock for any one step.

/// The store after which a game is killed, and the message that is to follow it.
enum class Store { Stake, Word, Result };

/// What the two games and their killer tell one another.
struct Board {
    volatile int MasterInRoom;
    volatile int Armed;    ///< The next rename of the victim's store is the one.
    volatile int Coins[2]; ///< Each game's balance once its match is over, and the victim's at its next start.
};

Board* Shared = nullptr;

struct Outcome {
    int DelayMicroseconds;
    bool Kept; ///< The two hold what they came with.
};

template <class Condition>
void RunUntil(Victim& game, Condition condition, const char* what) {
    for (const auto end = Clock::now() + std::chrono::duration<double>(Patience); !condition();) {
        if (Clock::now() > end)
            throw FatalError(fmt::format("waited in vain for {}", what));
        game.RunFrames();
    }
}

void Boot(Victim& game) {
    RunUntil(
        game, [] { return Gestures::CanTap("BtnPlay"); }, "the title screen");
    Prefs::SetInt(Keys::TuteMoveTouch, 1);
    SecurePrefs::SetInt(Keys::Coins, Purse);
    Coins::Total = Purse;
    Prefs::Save();
}

void Arm() {
    Shared->Armed = 1;
}

/// The master is the first game, the guest the second. The victim of `Stake` is the guest, which pays its stake as
/// the run begins; that of `Word` the guest too, which gets farther, falls first and stores what it is owed as it gives
/// its word; that of `Result` the master, which gets farther, falls first and stores its win once it has the word.
void Play(Victim& game, Store store, bool master) {
    game.ToleratesErrors = true;
    Boot(game);
    const bool victim = master == (store == Store::Result);
    // The survivor learns soon that the victim has gone.
    if (victim)
        Multiplayer::BackgroundTimeout = 2;
    if (!master)
        RunUntil(
            game, [] { return Shared->MasterInRoom != 0; }, "the master's room");
    game.Tap("BtnPlay");
    game.Tap("BtnAnte1");
    RunUntil(game, Versus::Active, "a room");
    if (master)
        Shared->MasterInRoom = 1;
    if (victim && store == Store::Stake)
        EventManager::OnPlay.Subscribe(&Arm);
    RunUntil(game, Settings::IsGameplay, "the run");

    const bool falls = victim && store != Store::Stake;
    if (falls) {
        game.Hold();
        RunUntil(
            game, [] { return Scene::FindWithTag(Tags::Player)->Position().x > 1.2f; }, "the distance");
        game.Release();
        Player::ForceKnockout("Test");
        game.RunFrames();
        Arm();
    }
    RunUntil(
        game, [] { return Gestures::FindUi("VsResultMenu") != nullptr; }, "the result");
    game.RunFrames(3);
    Shared->Coins[master ? 0 : 1] = SecurePrefs::GetInt(Keys::Coins);
}

int WatchStore(const std::filesystem::path& folder) {
    create_directories(folder);
    const int watch = inotify_init1(IN_CLOEXEC);
    if (watch < 0 || inotify_add_watch(watch, folder.c_str(), IN_MOVED_TO) < 0)
        throw FatalError("cannot watch the store");
    return watch;
}

/// Forgets the renames so far, of the saves as the game started.
void Drain(int watch) {
    alignas(inotify_event) char events[4096];
    for (pollfd wait{watch, POLLIN, 0}; poll(&wait, 1, 0) > 0;)
        if (read(watch, events, sizeof events) <= 0)
            return;
}

/// Blocks until the store is renamed into place.
void AwaitRename(int watch) {
    alignas(inotify_event) char events[4096];
    for (const auto end = Clock::now() + std::chrono::duration<double>(Patience);;) {
        pollfd wait{watch, POLLIN, 0};
        if (Clock::now() > end)
            throw FatalError("the store was never renamed");
        if (poll(&wait, 1, 100) <= 0)
            continue;
        const ssize_t length = read(watch, events, sizeof events);
        for (ssize_t at = 0; at < length;) {
            const auto& event = *reinterpret_cast<const inotify_event*>(events + at);
            if (event.len > 0 && std::string_view(event.name) == Prefs::FileName)
                return;
            at += ssize_t(sizeof(inotify_event) + event.len);
        }
    }
}

std::optional<Outcome> KillOnce(Store store, int trial, int delayMicroseconds) {
    const RelayProcess relay;
    const Sandbox masters({.Seed = 2 * trial + 1, .RelayPort = relay.Port()});
    const Sandbox guests({.Seed = 2 * trial + 2, .RelayPort = relay.Port()});
    const bool victimIsMaster = store == Store::Result;
    const int watch = WatchStore((victimIsMaster ? masters : guests).Launch().DataDir);
    *Shared = {};
    const std::string title = fmt::format("Trial {}", trial);
    const pid_t master = Trial::Start(title + " master", masters, [&](Victim& game) { Play(game, store, true); });
    while (!Shared->MasterInRoom)
        std::this_thread::sleep_for(1ms);
    const pid_t guest = Trial::Start(title + " guest", guests, [&](Victim& game) { Play(game, store, false); });
    const pid_t victim = victimIsMaster ? master : guest;
    const pid_t survivor = victimIsMaster ? guest : master;

    bool killed = false;
    try {
        for (const auto end = Clock::now() + std::chrono::duration<double>(Patience); !Shared->Armed;)
            if (Clock::now() > end)
                throw FatalError("the victim never came to its store");
        Drain(watch);
        AwaitRename(watch);
        const auto at = Clock::now() + std::chrono::microseconds(delayMicroseconds);
        while (Clock::now() < at) {
        }
        killed = kill(victim, SIGKILL) == 0;
    } catch (const FatalError& failure) {
        fmt::print(stderr, "{}: {}\n", title, failure.what());
        kill(victim, SIGKILL);
    }
    close(watch);
    waitpid(victim, nullptr, 0);
    const bool survived = Forking::Finish(survivor);
    if (!killed || !survived)
        return std::nullopt;

    const bool restarted = Trial::Run(title + " restart", victimIsMaster ? masters : guests, [&](Victim& game) {
        game.ToleratesErrors = true;
        RunUntil(
            game, [] { return Gestures::CanTap("BtnPlay"); }, "the title screen");
        Shared->Coins[victimIsMaster ? 0 : 1] = Coins::Get();
    });
    if (!restarted)
        return std::nullopt;
    const bool kept = Shared->Coins[0] + Shared->Coins[1] == 2 * Purse;
    if (!kept)
        fmt::print("{}: killed {} µs after the rename, the master holds {} and the guest {}\n", title,
                   delayMicroseconds, int(Shared->Coins[0]), int(Shared->Coins[1]));
    return Outcome{delayMicroseconds, kept};
}

double Percentile(std::vector<int> values, double share) {
    if (values.empty())
        return 0;
    std::ranges::sort(values);
    return values[std::min(values.size() - 1, std::size_t(share * double(values.size())))];
}

} // namespace

int main(int argc, char** argv) {
    int trials = 40;
    int longest = 2000;
    std::string which = "stake";
    ToolOptions app("kill-match", "Kills one game of a Versus match at a random delay after a store whose news is to "
                                  "follow it, and counts the matches that made or lost coins.");
    app.AddNumber("--trials", trials, 1, "Matches in all");
    app.AddNumber("--longest", longest, 0, "The longest delay after the rename, in microseconds");
    app.add_option("--store", which,
                   "stake: the guest's stake; word: the guest's winnings as it gives its word; "
                   "result: the master's winnings before it announces them")
        ->check(CLI::IsMember({"stake", "word", "result"}));
    app.Read(argc, argv);
    const Store store = which == "stake" ? Store::Stake : which == "word" ? Store::Word : Store::Result;

    const auto outcomes = Forking::Share<Outcome>(trials);
    const auto done = Forking::Share<int>(trials);
    const int failures = Trial::CountFailures(trials, app.Jobs, [&](int trial) {
        const auto board = Forking::Share<Board>();
        Shared = board.get();
        Random dice(trial + 1);
        const std::optional<Outcome> outcome = KillOnce(store, trial, dice.Range(0, longest + 1));
        if (outcome) {
            outcomes[trial] = *outcome;
            done[trial] = 1;
        }
        return outcome.has_value();
    });

    std::vector<int> lost, kept;
    for (int trial = 0; trial < trials; ++trial)
        if (done[trial])
            (outcomes[trial].Kept ? kept : lost).push_back(outcomes[trial].DelayMicroseconds);
    fmt::print("{} kills after the {} store, at 0 to {} µs: {} kept the coins, {} made or lost some",
               kept.size() + lost.size(), which, longest, kept.size(), lost.size());
    if (!lost.empty())
        fmt::print(" (at {} to {} µs after the rename; 99th percentile {} µs)", *std::ranges::min_element(lost),
                   *std::ranges::max_element(lost), Percentile(lost, 0.99));
    fmt::print("; {} trials failed to run\n", failures);
    return failures == 0 && lost.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}
