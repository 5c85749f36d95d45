#include "Ahead.h"
#include "Crowd.h"
#include "HalfOpen.h"
#include "Held.h"
#include "OneNetwork.h"
#include "Silent.h"
#include "Stalled.h"
#include "Unfinished.h"
#include "relay/app/CommandLine.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>
#include <thread>

using namespace std::chrono_literals;

namespace {

using Clock = std::chrono::steady_clock;

constexpr int PositionsPerSecond = 10;

class LoadRun {
public:
    Tally Totals;

    /// Brings the players in a crowd at a time; false if some of them find no opponent.
    bool Gather(int port, int matches) {
        while (Players < 2 * matches) {
            const int size = std::min(Crowd::MaxPlayers, 2 * matches - Players);
            Crowds.push_back(std::make_unique<Crowd>(Wire::Address{Wire::Loopback, port}, Players, size, Totals));
            Players += size;
            PollUntil([&] { return 2 * Totals.Matched == Players || Totals.Disconnected > 0; }, 10s);
            if (2 * Totals.Matched < Players)
                return false;
        }
        return true;
    }

    /// Lets the players speak in turn, evenly spread over time, and then waits for what is still on its way.
    void Play(int seconds) {
        const long turnsPerSecond = long(Players) * PositionsPerSecond;
        const long turns = turnsPerSecond * seconds;
        Totals.Positions.DelaysMs.reserve(turns);
        const Clock::time_point start = Clock::now();
        for (long turn = 0; turn < turns; Poll()) {
            const long due = std::min(turns, (Clock::now() - start) * turnsPerSecond / 1s);
            // After a stall the backlog goes out in portions, with the sockets read in between.
            for (const long last = std::min(due, turn + Crowd::MaxPlayers); turn < last; ++turn)
                Crowds[turn % Players / Crowd::MaxPlayers]->Speak(int(turn % Players % Crowd::MaxPlayers));
            for (const auto& crowd : Crowds)
                crowd->Flush();
        }
        PollUntil([&] { return Totals.Calls.Lost() == 0 && Totals.Positions.Lost() == 0; }, 5s);
    }

private:
    void Poll() {
        std::this_thread::sleep_for(50us);
        for (const auto& crowd : Crowds)
            crowd->Poll();
    }

    void PollUntil(const std::function<bool()>& done, Clock::duration limit) {
        for (const Clock::time_point end = Clock::now() + limit; !done() && Clock::now() < end;)
            Poll();
    }

    std::vector<std::unique_ptr<Crowd>> Crowds;
    int Players = 0;
};

void Report(std::string_view name, Traffic& traffic) {
    fmt::print("{:<10} {} sent, {} lost ({:.3f}%)", name, traffic.Sent, traffic.Lost(),
               100.0 * double(traffic.Lost()) / double(traffic.Sent));
    std::vector<float>& delays = traffic.DelaysMs;
    std::ranges::sort(delays);
    if (!delays.empty())
        fmt::print("; delay in ms: median {:.2f}, 99th percentile {:.2f}, worst {:.2f}", delays[delays.size() / 2],
                   delays[delays.size() * 99 / 100], delays.back());
    fmt::print("\n");
}

void ReportMetered(std::string_view kind, int players, const MeteredSquads::Outcome& outcome) {
    fmt::print("{} {} players: {} let go by the relay, {} groups renewed, {} of them not all matched; the relay sent "
               "them {:.1f} MB and got {:.1f} MB from them ({:.2f} times)\n",
               players, kind, outcome.Pairs.Dropped, outcome.Pairs.Renewed, outcome.Pairs.Unmatched,
               double(outcome.ToThem) / 1e6, double(outcome.FromThem) / 1e6,
               double(outcome.ToThem) / double(std::max(outcome.FromThem, 1L)));
}

} // namespace

int main(int argc, char** argv) {
    int port = Wire::DefaultPort;
    int matches = 100;
    int seconds = 10;
    int halfOpen = 0;
    int stalled = 0;
    int held = 0;
    int network = 0;
    int silent = 0;
    int unfinished = 0;
    int ahead = 0;
    CLI::App app("Plays many matches through a relay on loopback and prints delay and loss.", "relay-load");
    app.option_defaults()->always_capture_default();
    app.add_option("--port", port, "The relay's port")->check(CLI::Range(1, 65535));
    app.add_option("--matches", matches, "Matches of two players each")->check(CLI::Range(1, 2000));
    app.add_option("--seconds", seconds, "How long they play")->check(CLI::Range(1, 3600));
    app.add_option("--half-open", halfOpen,
                   "Connects that never finish, from other loopback addresses, made anew every two seconds meanwhile")
        ->check(CLI::Range(0, 100'000));
    app.add_option("--stalled", stalled,
                   "Players in matches besides, who send but never read, each with a partner who sends it calls of "
                   "800 bytes")
        ->check(CLI::Range(0, 2000));
    app.add_option(
           "--held", held,
           "Handshakes that are never finished but kept seeming alive, from four addresses in each of many /24s; "
           "the matches begin once no more are taken")
        ->check(CLI::Range(0, 4096));
    app.add_option(
           "--one-network", network,
           "Players who only stay, from addresses of one /24, calling again whenever they are let go; the matches "
           "begin once no more get in")
        ->check(CLI::Range(0, 4000));
    app.add_option("--silent", silent,
                   "Players in matches besides, whose partners fill what the relay holds for them with calls, and who "
                   "then neither read nor send")
        ->check(CLI::Range(0, 2000));
    app.add_option("--unfinished", unfinished,
                   "Players in matches besides, who begin messages longer than a datagram and never finish them")
        ->check(CLI::Range(0, 2000));
    app.add_option("--ahead", ahead,
                   "Players in matches besides, one of whose messages never arrives, and who send thousands of small "
                   "ones after it")
        ->check(CLI::Range(0, 2000));
    if (const std::optional<int> exitCode = ParseCommandLine(app, argc, argv))
        return *exitCode;

    std::optional<HalfOpenFlood> flood;
    if (halfOpen > 0)
        flood.emplace(Wire::Address{Wire::Loopback, port}, halfOpen);
    std::optional<HeldHandshakes> holders;
    if (held > 0)
        holders.emplace(Wire::Address{Wire::Loopback, port}, held);
    std::optional<OneNetwork> crowd;
    std::optional<StalledPlayers> attack;
    std::optional<SilentPlayers> quiet;
    std::optional<UnfinishedMessages> pieces;
    std::optional<MessagesAhead> leaps;
    try {
        if (network > 0)
            crowd.emplace(Wire::Address{Wire::Loopback, port}, network);
        if (stalled > 0)
            attack.emplace(Wire::Address{Wire::Loopback, port}, stalled);
        if (silent > 0)
            quiet.emplace(Wire::Address{Wire::Loopback, port}, silent);
        if (unfinished > 0)
            pieces.emplace(Wire::Address{Wire::Loopback, port}, unfinished);
        if (ahead > 0)
            leaps.emplace(Wire::Address{Wire::Loopback, port}, ahead);
    } catch (const std::exception& failure) {
        fmt::print(stderr, "error: {}; is a relay with room for them on port {}?\n", failure.what(), port);
        return EXIT_FAILURE;
    }
    if (holders)
        holders->AwaitHold();
    if (crowd)
        crowd->AwaitCrowd();
    LoadRun run;
    Tally& totals = run.Totals;
    if (!run.Gather(port, matches)) {
        fmt::print(stderr, "error: only {} of {} matches began; is a relay with room for them on port {}?\n",
                   totals.Matched, matches, port);
        return EXIT_FAILURE;
    }
    run.Play(seconds);

    fmt::print("{} matches for {} s at {} positions a second\n", matches, seconds, PositionsPerSecond);
    Report("positions", totals.Positions);
    Report("calls", totals.Calls);
    fmt::print("{} calls out of order, {} players disconnected\n", totals.CallsOutOfOrder, totals.Disconnected);
    if (flood)
        fmt::print("half-open: {} connects, {} cookies echoed, {} datagrams of connections begun\n",
                   flood->Totals().Sent.load(), flood->Totals().Echoed.load(), flood->Totals().Answered.load());
    if (holders)
        fmt::print("held: {} places begun, {} of them let go, {} datagrams\n", holders->Totals().Welcomed.load(),
                   holders->Totals().LetGo.load(), holders->Totals().Sent.load());
    if (crowd)
        fmt::print("one network: {} calls, {} in at most, {} in at the end, {} ended or refused\n",
                   crowd->Totals().Calls.load(), crowd->Totals().MostIn.load(), crowd->Totals().Staying.load(),
                   crowd->Totals().Refused.load());
    if (attack) {
        const StalledPlayers::Outcome outcome = attack->Stop();
        fmt::print("{} stalled players: {} let go by the relay, {} groups renewed, {} of them not all matched\n",
                   stalled, outcome.Dropped, outcome.Renewed, outcome.Unmatched);
    }
    if (quiet)
        ReportMetered("silent", silent, quiet->Stop());
    if (pieces)
        ReportMetered("unfinished", unfinished, pieces->Stop());
    if (leaps)
        ReportMetered("ahead", ahead, leaps->Stop());
    return totals.Calls.Lost() == 0 && totals.CallsOutOfOrder == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
