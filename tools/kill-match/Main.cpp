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
#include "support/UdpForwarder.h"

#include <fmt/format.h>

#include <dlfcn.h>
#include <sched.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <csignal>
#include <map>

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

constexpr int Purse = 1000;
constexpr double Patience = 60; ///< Seconds by the clock for any one step.

/// The store after which a game is killed, and the message that is to follow it.
enum class Store { Stake, Word, Result };

/// What befalls the network or a game, rather than a kill, at a random delay after the guest's knockout or run start.
enum class Fault { KillRelay, FreezeRelay, CutTo, CutFrom, CutBoth, Stall, RestartRelay };

/// What the two games and their killer tell one another.
struct Board {
    volatile int MasterInRoom;
    volatile int Armed;     ///< The victim's next store is the one.
    volatile int Running;   ///< The guest's run has begun.
    volatile int Near;      ///< That store is about to come, and the killer watches for it closely.
    volatile int Coins[2];  ///< Each game's balance once its match is over, and the victim's at its next start.
    std::int64_t RenamedAt; ///< On the steady clock, in nanoseconds: as that store's rename returned in the victim.
    std::int64_t SentAt;    ///< As the victim's first datagram after it was handed to the kernel; 0 until then.
    /// The victim's game was made to wait for a core in between, by how often it was.
    std::int64_t SwitchesAtRename;
    std::int64_t SwitchesAtSend;
};

Board* Shared = nullptr;
/// This copy of the program is the game to be killed.
bool IsVictim = false;
/// Neither game is killed: the guest falls farther, and the relay meets the trouble.
bool SparesGames = false;

std::int64_t Now() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now().time_since_epoch()).count();
}

/// Marks the first moment of its kind only, and says whether this was it.
bool Mark(std::int64_t& moment) {
    std::int64_t unset = 0;
    return std::atomic_ref(moment).compare_exchange_strong(unset, Now());
}

/// How often this thread has given up its core, to another or to wait.
std::int64_t Switches() {
    rusage usage{};
    getrusage(RUSAGE_THREAD, &usage);
    return usage.ru_nvcsw + usage.ru_nivcsw;
}

bool IsStore(std::string_view path) {
    return path.ends_with(Prefs::FileName) &&
           (path.size() == Prefs::FileName.size() || path[path.size() - Prefs::FileName.size() - 1] == '/');
}

std::int64_t Read(std::int64_t& moment) {
    return std::atomic_ref(moment).load();
}

template <class Function>
Function* Next(const char* name) {
    auto* next = reinterpret_cast<Function*>(dlsym(RTLD_NEXT, name));
    if (!next)
        std::abort();
    return next;
}

struct Outcome {
    std::int64_t DelayNanoseconds;  ///< From the rename to the kill, as the killer sent its signal.
    std::int64_t WindowNanoseconds; ///< From the rename to the message's leaving; -1 when the kill came first.
    bool Waited;                    ///< The game gave up its core in between.
    bool Kept;                      ///< The two hold what they came with.
};

/// The killer waits on cores of its own, so that it never takes the core of the game that it times.
struct Cores {
    cpu_set_t Games;
    cpu_set_t Killers;
    bool Apart = false;
};

Cores Split(int jobs) {
    Cores cores;
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    CPU_ZERO(&cores.Games);
    CPU_ZERO(&cores.Killers);
    if (sched_getaffinity(0, sizeof allowed, &allowed) != 0)
        return cores;
    const int count = CPU_COUNT(&allowed);
    const int killers = std::min(jobs, count / 4);
    if (killers < 1)
        return cores;
    for (int cpu = CPU_SETSIZE - 1, kept = 0; cpu >= 0; --cpu)
        if (CPU_ISSET(cpu, &allowed))
            CPU_SET(cpu, kept++ < killers ? &cores.Killers : &cores.Games);
    cores.Apart = true;
    return cores;
}

Cores Placement;

void MoveTo(const cpu_set_t& cores) {
    if (Placement.Apart && sched_setaffinity(0, sizeof cores, &cores) != 0)
        throw FatalError("cannot keep the killer apart from the games");
}

} // namespace

// The victim is a copy of this program, so these see what its game does without a word from it: the moment its store
// is in place, and the moment the message after it is handed to the kernel, which delivers it even if the game is
// killed at once. Each then counts the times the game gave up its core so far, which a busy machine makes it do.

extern "C" int rename(const char* from, const char* to) {
    static auto* const next = Next<int(const char*, const char*)>("rename");
    const int renamed = next(from, to);
    if (renamed == 0 && IsVictim && Shared && Shared->Armed && IsStore(to) && Mark(Shared->RenamedAt))
        Shared->SwitchesAtRename = Switches();
    return renamed;
}

extern "C" ssize_t sendmsg(int socket, const msghdr* message, int flags) {
    static auto* const next = Next<ssize_t(int, const msghdr*, int)>("sendmsg");
    if (IsVictim && Shared && Read(Shared->RenamedAt) != 0 && Mark(Shared->SentAt))
        Shared->SwitchesAtSend = Switches();
    return next(socket, message, flags);
}

namespace {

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

void Warn() {
    Shared->Near = 1;
}

/// The master is the first game, the guest the second. The victim of `Stake` is the guest, which pays its stake as
/// the run begins; that of `Word` the guest too, which gets farther, falls first and stores what it is owed as it gives
/// its word; that of `Result` the master, which gets farther, falls first and stores its win once it has the word.
void Play(Victim& game, Store store, bool master) {
    game.ToleratesErrors = true;
    Boot(game);
    const bool victim = !SparesGames && master == (store == Store::Result);
    IsVictim = victim;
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
    // The stake is stored as the run starts. The word follows the master's knockout, and the result the guest's.
    if (victim && store == Store::Stake) {
        EventManager::OnPlay.Subscribe(&Arm);
        EventManager::OnPlay.Subscribe(&Warn);
    }
    if (!victim && store != Store::Stake)
        EventManager::OnKnockout.Subscribe(&Warn);
    RunUntil(game, Settings::IsGameplay, "the run");
    if (!master)
        Shared->Running = 1;

    const bool falls = SparesGames ? !master : victim && store != Store::Stake;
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

template <class Condition>
void Await(Condition condition, const char* what) {
    for (const auto end = Clock::now() + std::chrono::duration<double>(Patience); !condition();)
        if (Clock::now() > end)
            throw FatalError(fmt::format("waited in vain for {}", what));
}

std::optional<Outcome> KillOnce(Store store, int trial, std::int64_t delayNanoseconds) {
    MoveTo(Placement.Games);
    const RelayProcess relay;
    const Sandbox masters({.Seed = 2 * trial + 1, .RelayPort = relay.Port()});
    const Sandbox guests({.Seed = 2 * trial + 2, .RelayPort = relay.Port()});
    const bool victimIsMaster = store == Store::Result;
    *Shared = {};
    const std::string title = fmt::format("Trial {}", trial);
    const pid_t master = Trial::Start(title + " master", masters, [&](Victim& game) { Play(game, store, true); });
    while (!Shared->MasterInRoom)
        std::this_thread::sleep_for(1ms);
    const pid_t guest = Trial::Start(title + " guest", guests, [&](Victim& game) { Play(game, store, false); });
    const pid_t victim = victimIsMaster ? master : guest;
    const pid_t survivor = victimIsMaster ? guest : master;

    std::int64_t killedAt = 0;
    try {
        MoveTo(Placement.Killers);
        for (const auto end = Clock::now() + std::chrono::duration<double>(Patience); !Shared->Near;) {
            if (Clock::now() > end)
                throw FatalError("the victim never came near its store");
            std::this_thread::sleep_for(100us);
        }
        // From here on the killer spins, so that it sees the rename within the time of a few reads.
        Await([] { return Read(Shared->RenamedAt) != 0; }, "the store's rename");
        const std::int64_t at = Read(Shared->RenamedAt) + delayNanoseconds;
        while (Now() < at) {
        }
        killedAt = Now();
        if (kill(victim, SIGKILL) != 0)
            killedAt = 0;
    } catch (const FatalError& failure) {
        fmt::print(stderr, "{}: {}\n", title, failure.what());
        kill(victim, SIGKILL);
    }
    waitpid(victim, nullptr, 0);
    MoveTo(Placement.Games);
    const bool survived = Forking::Finish(survivor);
    if (!killedAt || !survived)
        return std::nullopt;

    const bool restarted = Trial::Run(title + " restart", victimIsMaster ? masters : guests, [&](Victim& game) {
        game.ToleratesErrors = true;
        RunUntil(
            game, [] { return Gestures::CanTap("BtnPlay"); }, "the title screen");
        Shared->Coins[victimIsMaster ? 0 : 1] = Coins::Get();
    });
    if (!restarted)
        return std::nullopt;
    const std::int64_t renamedAt = Read(Shared->RenamedAt);
    const std::int64_t sentAt = Read(Shared->SentAt);
    const Outcome outcome{killedAt - renamedAt, sentAt != 0 ? sentAt - renamedAt : -1,
                          sentAt != 0 && Shared->SwitchesAtSend > Shared->SwitchesAtRename,
                          Shared->Coins[0] + Shared->Coins[1] == 2 * Purse};
    if (!outcome.Kept)
        fmt::print("{}: killed {:.1f} µs after the rename, {}; the master holds {} and the guest {}\n", title,
                   double(outcome.DelayNanoseconds) / 1e3,
                   outcome.WindowNanoseconds < 0
                       ? std::string("before the message left")
                       : fmt::format("{:.1f} µs after it left at {:.1f} µs",
                                     double(outcome.DelayNanoseconds - outcome.WindowNanoseconds) / 1e3,
                                     double(outcome.WindowNanoseconds) / 1e3),
                   int(Shared->Coins[0]), int(Shared->Coins[1]));
    return outcome;
}

/// The two games' balances after a match in which the network met the trouble, each read again at the next start.
struct Balances {
    int Master;
    int Guest;
};

/// What befalls the match, a while after the guest has fallen: in the countdown, in the exchange of the scores and
/// results, or after it, as the delay falls; or a while after the guest's run began. Neither game is killed.
struct Trouble {
    Fault What = Fault::FreezeRelay;
    bool HitsMaster = false;   ///< Which game's line is cut, or which game stalls.
    int Milliseconds = 12000;  ///< How long each cut, freeze or stall lasts.
    int Times = 1;             ///< How often it comes, with a second of calm in between.
    int Patience[2] = {8, 8};  ///< The master's and the guest's patience with a silent relay, in seconds.
    int LossPercent = 0;       ///< Of each game's datagrams to the relay, lost at random throughout.
    int AfterMilliseconds = 0; ///< Waited after the knockout, before the random delay.
    bool FromRunStart = false; ///< The delay counts from the guest's run's start rather than its knockout.
};

std::string Describe(const Trouble& trouble) {
    static constexpr std::array names{
        "killed the relay",       "froze the relay", "cut the line to the relay", "cut the line from the relay",
        "cut the line both ways", "stalled",         "restarted the relay"};
    const std::string what = names.at(std::size_t(trouble.What));
    if (trouble.What == Fault::KillRelay || trouble.What == Fault::RestartRelay)
        return what;
    return fmt::format("{}{} for {} ms{}{}", what,
                       trouble.What == Fault::FreezeRelay ? ""
                       : trouble.What == Fault::Stall     ? trouble.HitsMaster ? " the master" : " the guest"
                       : trouble.HitsMaster               ? " of the master"
                                                          : " of the guest",
                       trouble.Milliseconds, trouble.Times > 1 ? fmt::format(", {} times", trouble.Times) : "",
                       trouble.LossPercent > 0 ? fmt::format(", {}% of datagrams lost", trouble.LossPercent) : "");
}

std::optional<Balances> TroubleOnce(const Trouble& trouble, int trial, std::int64_t delayNanoseconds) {
    MoveTo(Placement.Games);
    RelayProcess relay;
    // Each game has a line of its own, which starts to pass datagrams only once both games have forked.
    const auto loses = [share = trouble.LossPercent](std::span<const std::uint8_t>) {
        thread_local Random dice{std::int32_t(Now())};
        return int(dice.Next() % 100) < share;
    };
    UdpForwarder lines[2]{UdpForwarder(relay.Port(), loses, false), UdpForwarder(relay.Port(), loses, false)};
    const Sandbox masters(
        {.Seed = 2 * trial + 1, .RelayPort = lines[0].Port(), .LinePatience = double(trouble.Patience[0])});
    const Sandbox guests(
        {.Seed = 2 * trial + 2, .RelayPort = lines[1].Port(), .LinePatience = double(trouble.Patience[1])});
    *Shared = {};
    const std::string title = fmt::format("Trial {}", trial);
    const auto play = [](bool master) { return [master](Victim& game) { Play(game, Store::Word, master); }; };
    const pid_t master = Trial::Start(title + " master", masters, play(true));
    const pid_t guest = Trial::Start(title + " guest", guests, play(false));
    for (UdpForwarder& line : lines)
        line.Start();
    const pid_t hit = trouble.HitsMaster ? master : guest;
    UdpForwarder& line = lines[trouble.HitsMaster ? 0 : 1];
    const auto length = std::chrono::milliseconds(trouble.Milliseconds);
    std::optional<ChildProcess> restarted;
    try {
        if (trouble.FromRunStart)
            Await([] { return Shared->Running != 0; }, "the guest's run");
        else
            Await([] { return Shared->Armed != 0; }, "the guest's knockout");
        std::this_thread::sleep_for(std::chrono::nanoseconds(delayNanoseconds) +
                                    std::chrono::milliseconds(trouble.AfterMilliseconds));
        for (int time = 0; time < trouble.Times; ++time) {
            if (time > 0)
                std::this_thread::sleep_for(1s);
            switch (trouble.What) {
            case Fault::KillRelay:
                relay.Kill();
                break;
            case Fault::RestartRelay:
                // A relay that knows nothing of the match comes back on the same port at once.
                relay.Kill();
                restarted.emplace(std::vector<std::string>{(Application::ProgramDir() / "tumblerun-relay").string(),
                                                           "--port", std::to_string(relay.Port())});
                if (!restarted->FirstLine().starts_with("Listening on"))
                    throw FatalError("the relay did not come back on its port");
                break;
            case Fault::FreezeRelay:
                relay.Freeze(true);
                std::this_thread::sleep_for(length);
                relay.Freeze(false);
                break;
            case Fault::CutTo:
            case Fault::CutFrom:
            case Fault::CutBoth: {
                using Way = UdpForwarder::Way;
                const Way way = trouble.What == Fault::CutTo     ? Way::ToTarget
                                : trouble.What == Fault::CutFrom ? Way::FromTarget
                                                                 : Way::Both;
                line.CutFor(way, length);
                std::this_thread::sleep_for(length);
                break;
            }
            case Fault::Stall:
                kill(hit, SIGSTOP);
                std::this_thread::sleep_for(length);
                kill(hit, SIGCONT);
                break;
            }
        }
    } catch (const FatalError& failure) {
        fmt::print(stderr, "{}: {}\n", title, failure.what());
    }
    const bool masterFinished = Forking::Finish(master);
    const bool guestFinished = Forking::Finish(guest);
    if (!masterFinished || !guestFinished)
        return std::nullopt;
    const auto restart = [&](const Sandbox& sandbox, int seat) {
        return Trial::Run(title + " restart", sandbox, [seat](Victim& game) {
            game.ToleratesErrors = true;
            RunUntil(
                game, [] { return Gestures::CanTap("BtnPlay"); }, "the title screen");
            Shared->Coins[seat] = Coins::Get();
        });
    };
    if (!restart(masters, 0) || !restart(guests, 1))
        return std::nullopt;
    const Balances balances{Shared->Coins[0], Shared->Coins[1]};
    fmt::print("{}: {}, {:.0f} ms after the guest's {}; the master holds {} and the guest {}{}\n", title,
               Describe(trouble), double(delayNanoseconds) / 1e6 + trouble.AfterMilliseconds,
               trouble.FromRunStart ? "run began" : "knockout", balances.Master, balances.Guest,
               balances.Master + balances.Guest == 2 * Purse ? "" : ", which made or lost coins");
    return balances;
}

/// Microseconds at the share of the sorted nanoseconds.
double Percentile(const std::vector<std::int64_t>& sorted, double share) {
    const std::size_t at = std::min(sorted.size() - 1, std::size_t(std::ceil(share * double(sorted.size()))) - 1);
    return double(sorted[share <= 0 ? 0 : at]) / 1e3;
}

/// What the kills say of the window between the store and the message.
void Summarize(const std::vector<Outcome>& outcomes) {
    std::vector<std::int64_t> windows, unwaited;
    int early = 0, earlyLost = 0, late = 0, lateLost = 0;
    std::int64_t latestEarly = 0;
    for (const Outcome& outcome : outcomes) {
        const bool first = outcome.WindowNanoseconds < 0 || outcome.WindowNanoseconds > outcome.DelayNanoseconds;
        (first ? early : late)++;
        (first ? earlyLost : lateLost) += !outcome.Kept;
        if (outcome.WindowNanoseconds >= 0) {
            windows.push_back(outcome.WindowNanoseconds);
            if (!outcome.Waited)
                unwaited.push_back(outcome.WindowNanoseconds);
        } else
            latestEarly = std::max(latestEarly, outcome.DelayNanoseconds);
    }
    fmt::print("killed before the message left: {}, of which {} made or lost coins; after it: {}, of which {}\n", early,
               earlyLost, late, lateLost);
    if (windows.empty())
        return;
    std::ranges::sort(windows);
    fmt::print("the message left after the rename in {} of them: median {:.1f} µs, 90th percentile {:.1f} µs, 99th "
               "{:.1f} µs, most {:.1f} µs",
               windows.size(), Percentile(windows, 0.5), Percentile(windows, 0.9), Percentile(windows, 0.99),
               Percentile(windows, 1));
    const std::size_t unknown = outcomes.size() - windows.size();
    if (unknown > 0)
        fmt::print("; in {} more the kill came first, at up to {:.1f} µs", unknown, double(latestEarly) / 1e3);
    fmt::print("\n");
    if (unwaited.empty())
        return;
    std::ranges::sort(unwaited);
    fmt::print("in the {} of them in which the game kept its core throughout: median {:.1f} µs, 99th percentile {:.1f} "
               "µs, most {:.1f} µs\n",
               unwaited.size(), Percentile(unwaited, 0.5), Percentile(unwaited, 0.99), Percentile(unwaited, 1));
}

} // namespace

namespace {

/// Runs `once(trial, delay)` for each trial, `jobs` at a time, each with a board of its own and a delay of up to
/// `longest` µs drawn from its number; what each that ran to its end gave, and how many did not.
template <class Result, class Once>
std::vector<Result> EachTrial(int trials, int jobs, int longest, int& failures, Once once) {
    const auto results = Forking::Share<Result>(trials);
    const auto done = Forking::Share<int>(trials);
    failures = Trial::CountFailures(trials, jobs, [&](int trial) {
        const auto board = Forking::Share<Board>();
        Shared = board.get();
        Random dice(trial + 1);
        const std::int64_t delay = std::int64_t(dice.Next() % (std::uint64_t(longest) * 1000 + 1));
        const std::optional<Result> outcome = once(trial, delay);
        if (outcome) {
            results[trial] = *outcome;
            done[trial] = 1;
        }
        return outcome.has_value();
    });
    std::vector<Result> finished;
    for (int trial = 0; trial < trials; ++trial)
        if (done[trial])
            finished.push_back(results[trial]);
    return finished;
}

int TroubleMain(const Trouble& trouble, int trials, int jobs, int longest) {
    SparesGames = true;
    int failures = 0;
    const std::vector<Balances> balances =
        EachTrial<Balances>(trials, jobs, longest, failures,
                            [&](int trial, std::int64_t delay) { return TroubleOnce(trouble, trial, delay); });
    const int finished = int(balances.size());
    const int lost = int(
        std::ranges::count_if(balances, [](const Balances& each) { return each.Master + each.Guest != 2 * Purse; }));
    fmt::print("{} matches in which the network {} at 0 to {} µs after the guest's {}: {} kept the coins, {} made "
               "or lost some; {} trials failed to run\n",
               finished, Describe(trouble), longest, trouble.FromRunStart ? "run began" : "knockout", finished - lost,
               lost, failures);
    return failures == 0 && lost == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}

} // namespace

int main(int argc, char** argv) {
    int trials = 40;
    int longest = 2000;
    std::string which = "stake";
    std::string fault;
    std::string hit = "guest";
    Trouble trouble;
    ToolOptions app("kill-match", "Kills one game of a Versus match at a random delay after a store whose news is to "
                                  "follow it, and counts the matches that made or lost coins.");
    app.AddNumber("--trials", trials, 1, "Matches in all");
    app.AddNumber("--longest", longest, 0, "The longest delay after the rename, in microseconds");
    app.add_option("--store", which,
                   "stake: the guest's stake; word: the guest's winnings as it gives its word; "
                   "result: the master's winnings before it announces them")
        ->check(CLI::IsMember({"stake", "word", "result"}));
    const std::map<std::string, Fault> faults{
        {"kill-relay", Fault::KillRelay},      {"freeze-relay", Fault::FreezeRelay}, {"cut-to", Fault::CutTo},
        {"cut-from", Fault::CutFrom},          {"cut-both", Fault::CutBoth},         {"stall", Fault::Stall},
        {"restart-relay", Fault::RestartRelay}};
    app.add_option("--fault", fault,
                   "Spare the games and trouble the network or stall a game at the random delay after the guest's "
                   "knockout instead: kill-relay, freeze-relay, cut-to, cut-from, cut-both (the line of the game hit) "
                   "or stall (the game hit), or restart-relay (killed, and at once another on its port)")
        ->check(CLI::IsMember(faults));
    app.add_option("--hit", hit, "The game whose line is cut or that stalls")
        ->check(CLI::IsMember({"master", "guest"}));
    app.AddNumber("--fault-ms", trouble.Milliseconds, 0, "How long each freeze, cut or stall lasts");
    app.AddNumber("--loss", trouble.LossPercent, 0, "Per cent of each game's datagrams to the relay lost throughout");
    app.AddNumber("--after-ms", trouble.AfterMilliseconds, 0, "Waited after the knockout before the random delay");
    app.add_flag("--from-run-start", trouble.FromRunStart,
                 "Count the delay from the guest's run's start, before either has fallen");
    app.AddNumber("--times", trouble.Times, 1, "How often the fault comes, a second apart");
    app.AddNumber("--master-patience", trouble.Patience[0], 1, "The master's patience with a silent relay, in seconds");
    app.AddNumber("--guest-patience", trouble.Patience[1], 1, "The guest's patience with a silent relay, in seconds");
    app.Read(argc, argv);
    Placement = Split(app.Jobs);
    const Store store = which == "stake" ? Store::Stake : which == "word" ? Store::Word : Store::Result;
    if (!fault.empty()) {
        trouble.What = faults.at(fault);
        trouble.HitsMaster = hit == "master";
        return TroubleMain(trouble, trials, app.Jobs, longest);
    }

    int failures = 0;
    const std::vector<Outcome> finished =
        EachTrial<Outcome>(trials, app.Jobs, longest, failures,
                           [&](int trial, std::int64_t delay) { return KillOnce(store, trial, delay); });
    const auto lost = std::ranges::count_if(finished, [](const Outcome& outcome) { return !outcome.Kept; });
    fmt::print("{} kills after the {} store, at 0 to {} µs: {} kept the coins, {} made or lost some; {} trials failed "
               "to run{}\n",
               finished.size(), which, longest, std::ssize(finished) - lost, lost, failures,
               Placement.Apart ? "" : "; the killers shared the games' cores");
    Summarize(finished);
    return failures == 0 && lost == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
