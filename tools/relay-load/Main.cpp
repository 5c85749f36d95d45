#include "Ahead.h"
#include "Callers.h"
#include "Crowd.h"
#include "Fresh.h"
#include "HalfOpen.h"
#include "Held.h"
#include "Hog.h"
#include "Hostile.h"
#include "OneNetwork.h"
#include "RelayWatch.h"
#include "Silent.h"
#include "Stalled.h"
#include "Unfinished.h"
#include "platform/multiplayer/wire/Transport.h"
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

/// What the relay sent all attackers, and what reached it from them.
struct Exchange {
    long ToThem = 0;
    long FromThem = 0;
    long ReadersLetGo = 0; ///< Of the hand-written players, those who broke no rule.
    long AsSenders = 0;    ///< Of them, those let go for calls that a slow partner could not take.
};

double Ratio(long to, long from) {
    return double(to) / double(std::max(from, 1L));
}

void ReportMetered(std::string_view kind, int players, const MeteredSquads::Outcome& outcome, Exchange& all) {
    all.ToThem += outcome.ToThem;
    all.FromThem += outcome.FromThem;
    fmt::print("{} {} players: {} let go by the relay, {} groups renewed, {} of them not all matched; the relay sent "
               "them {:.1f} MB and got {:.1f} MB from them ({:.2f} times)\n",
               players, kind, outcome.Pairs.Dropped, outcome.Pairs.Renewed, outcome.Pairs.Unmatched,
               double(outcome.ToThem) / 1e6, double(outcome.FromThem) / 1e6, Ratio(outcome.ToThem, outcome.FromThem));
}

/// The first of the /24s of each kind of hand-written player.
constexpr std::uint32_t FirstHostileNetwork = 0x7f650000;

struct HandWrittenAttack {
    std::string Name;
    std::string Help;
    int Count = 0;
    HostilePlayers::Layout Where;
    HostilePlayers::Draw Draw;
};

void ReportHandWritten(const HandWrittenAttack& attack, const HostilePlayers::Tally& tally, Exchange& all) {
    all.ToThem += tally.ToThem;
    all.FromThem += tally.FromThem;
    all.ReadersLetGo += tally.ReadersLetGo;
    all.AsSenders += tally.ReadersLetGoAsSenders;
    fmt::print("{} {}: {} handshakes begun, {} finished, {} partners met; let go by the relay: {} who never read, {} "
               "who acknowledge nothing real, {} who read slowly, {} who read, {} who read stingily, {} who read in "
               "batches, {} who read now and then, {} of whom broke no rule ({} for calls "
               "that a slow partner could not take); the relay sent them {:.1f} MB and got {:.1f} MB from them ({:.2f} "
               "times)\n",
               attack.Count, attack.Name, tally.Welcomed.load(), tally.Finished.load(), tally.Matched.load(),
               tally.LetGo[0].load(), tally.LetGo[1].load(), tally.LetGo[2].load(), tally.LetGo[3].load(),
               tally.LetGo[4].load(), tally.LetGo[5].load(), tally.LetGo[6].load(), tally.ReadersLetGo.load(),
               tally.ReadersLetGoAsSenders.load(), double(tally.ToThem) / 1e6, double(tally.FromThem) / 1e6,
               Ratio(tally.ToThem, tally.FromThem));
    if (tally.SlowAsked > 0)
        fmt::print("{}: those who finish slowly asked {} times, were taken up {} times and welcomed {} times\n",
                   attack.Name, tally.SlowAsked.load(), tally.SlowBegun.load(), tally.SlowWelcome.load());
}

std::string Percentile99(Traffic& traffic) {
    std::vector<float>& delays = traffic.DelaysMs;
    std::ranges::sort(delays);
    return delays.empty() ? "-" : fmt::format("{:.2f}", delays[delays.size() * 99 / 100]);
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
    int silentSeconds = 20;
    int unfinished = 0;
    int ahead = 0;
    bool echoFill = false;
    bool crumbFill = false;
    int relayPid = 0;
    int slowMs = 300;
    int cleanMs = 2500;
    int batchMs = 200;
    int pacedRate = 190;
    int pacedRoom = 2;
    int pacedChatter = 0;
    int chatterCommands = 1;
    bool chatterCopies = false;
    bool chatterFlagged = false;
    bool feignedPlain = false;
    std::string cleanEnd = "farewell";
    bool cleanAlone = false;
    bool churnApart = false;
    bool churnEager = false;
    bool hog = false;
    int hogPorts = 0;
    int oneHost = 0;
    int perPort = 0;
    bool besideLoopback = false;
    bool renewBesideNewcomers = false;
    int newcomersApart = 0;
    int newcomersSharing = 0;
    int fresh = 0;
    int freshNetworks = 0;
    int freshResendMs = 50;
    int freshLead = 0;
    int pulseMs = 1000;
    int afterSeconds = 30;
    std::string row;
    std::vector<HandWrittenAttack> handWritten{
        {"ack-only",
         "Players who read nothing but acknowledge a message never sent every 400 ms, each beside a partner who "
         "reads and calls every 100 ms"},
        {"rooms", "Players who acknowledge nothing real and ask for a room of their own at the top rate, 16 from "
                  "each /24"},
        {"riders", "Players who finish the handshake with a datagram that carries as many messages of one byte as "
                   "the agreed size of a datagram takes, ahead of one that never comes"},
        {"replay", "Players who are in and send their admitted connect again, four times every 10 ms"},
        {"renew", "Unfinished handshakes begun anew every 0.2 s, four from each address and eight addresses of each "
                  "/24"},
        {"thrown", "Players who send messages that the library throws away, beyond its window or copies, 64 from "
                   "each /24"},
        {"stingy",
         "Players who fill what the relay holds for them with calls echoed to themselves and then acknowledge "
         "the oldest message they were sent once every 900 ms, each beside a partner who reads and calls "
         "every 100 ms"},
        {"sipping",
         "Players alone in rooms of their own who ask for all the patience there is, fill what the relay holds for "
         "them with calls echoed to themselves, and acknowledge the oldest message they were sent four times a "
         "second"},
        {"keeping", "Players alone in rooms of their own who fill what the relay holds for them with calls echoed to "
                    "themselves, acknowledge all they were sent every --batch-ms, and put back as many as they read"},
        {"fanout", "Players in rooms of eight who read and each send calls of about 800 bytes that come back to all, "
                   "at the top rate"},
        {"hunt", "Handshakes held, one to an address, from up to 240 addresses of each /24, beside one caller of the "
                 "first /24 who finishes its handshake --slow-ms after the relay began it, and tries again once in"},
        {"ports", "Handshakes begun anew from a new port as soon as the relay takes them up, or 20 ms after asking, "
                  "one to an address and 4 addresses of each /24; newcomers also call from their first address"},
        {"clean", "Handshakes held unfinished for --clean-ms and then hung up on and begun anew at once, so that none "
                  "runs out of time, 16 from each /24"},
        {"crowded", "Players who say hello and then read nothing, not even the farewell of a relay that turns them "
                    "away, 16 from each address and 256 from each /24"},
        {"too-large", "Players who send one message longer than the relay takes once they are in, and read nothing, "
                      "not even the farewell of the relay that sends them away, 16 from each address and 128 from each "
                      "/24"},
        {"quiet", "Players who say hello and ask for a room, and then neither read, nor send, nor answer anything"},
        {"mixed", "Players who each draw how they read, what they send and how they shake hands"},
        {"churn", "Handshakes each finished --slow-ms after the relay began it, hung up on once welcomed and begun "
                  "anew, 16 from each /24, so that the places stay full of young ones; newcomers also call from a /24 "
                  "of nobody's"},
        {"lagging",
         "Players in rooms of two who each send numbered calls of a few bytes that come back to both, at the "
         "top rate but no more than 64 ahead of the last of their own that came back, and acknowledge all "
         "they were sent every 200 ms, so that what the relay holds for them always waits in part"},
        {"paced", "As --lagging, but the players acknowledge at once what they were sent"},
        {"pulses", "Players in rooms of two who read, and send 150 of the smallest calls that come back to them at "
                   "once, all on one beat, every --pulse-ms"},
        {"flicker",
         "Players who fill what the relay holds for them with calls echoed to themselves, fall silent for 1.4 s, "
         "then acknowledge the oldest message they were sent and 250 ms later the next, each beside a partner who "
         "reads and calls every 100 ms"},
        {"feigned", "Unfinished handshakes that acknowledge, every 50 ms, something never sent and then the "
                    "relay's begun connection in one datagram, as if they finished, 16 from each address and 64 from "
                    "each /24"},
        {"split", "Four addresses of each /24, one caller each: two begin an unfinished handshake anew every 0.2 s, "
                  "so that the /24 has a record, and two begin anew from a new port as soon as the relay takes them "
                  "up, so that those who hold its places are young and have none"},
    };
    CLI::App app("Plays many matches through a relay on loopback and prints delay and loss.", "relay-load");
    app.option_defaults()->always_capture_default();
    // The counts and times, each within its bounds, and the switches.
    struct Bounded {
        std::string Name;
        int& Value;
        std::string Help;
        int Least;
        int Most;
    };
    const std::vector<Bounded> bounded{
        {"--port", port, "The relay's port", 1, 65535},
        {"--matches", matches, "Matches of two players each", 1, 2000},
        {"--seconds", seconds, "How long they play", 1, 3600},
        {"--half-open", halfOpen,
         "Connects that never finish, from other loopback addresses, made anew every two seconds meanwhile", 0,
         100'000},
        {"--fresh", fresh,
         "Connects a second that never finish, each from a /24 that has not called for over 30 s, each "
         "echoing its cookie every --fresh-resend-ms until its connection is begun",
         0, 100'000},
        {"--fresh-networks", freshNetworks,
         "The /24s that the callers of --fresh come from in turn; 0 for all of some 60,000", 0, 100'000},
        {"--fresh-resend-ms", freshResendMs, "How often the callers of --fresh echo their cookie", 1, 2000},
        {"--fresh-lead", freshLead, "Seconds for which the callers of --fresh come before the matches gather", 0, 60},
        {"--stalled", stalled,
         "Players in matches besides, who send but never read, each with a partner who sends it calls of "
         "800 bytes",
         0, 2000},
        {"--held", held,
         "Handshakes that are never finished but kept seeming alive, from four addresses in each of many /24s; "
         "the matches begin once no more are taken",
         0, 4096},
        {"--one-network", network,
         "Players who only stay, from addresses of one /24, calling again whenever they are let go; the matches "
         "begin once no more get in",
         0, 4000},
        {"--hog-ports", hogPorts,
         "One caller asks for a place from this many ports of 127.77.0.9 in turn, one ask every millisecond, and holds "
         "whatever it is given; newcomers also call from other ports of that address",
         0, 4000},
        {"--silent", silent,
         "Players in matches besides, whose partners fill what the relay holds for them with calls, and who "
         "then neither read nor send",
         0, 2000},
        {"--unfinished", unfinished,
         "Players in matches besides, who begin messages longer than a datagram and never finish them", 0, 2000},
        {"--ahead", ahead,
         "Players in matches besides, one of whose messages never arrives, and who send thousands of small "
         "ones after it",
         0, 2000},
        {"--silent-seconds", silentSeconds, "How long each pair of --silent lasts before a new one takes its place", 1,
         600},
        {"--slow-ms", slowMs, "How long the slow callers of --hunt and --churn take to finish their handshakes", 1,
         2900},
        {"--clean-ms", cleanMs, "How long the players of --clean hold each place before they hang up", 1, 2900},
        {"--batch-ms", batchMs, "How often the players of --lagging acknowledge what they were sent", 1, 5000},
        {"--paced-rate", pacedRate, "How many calls a second the players of --paced and --lagging send", 1, 200},
        {"--paced-room", pacedRoom, "How many of the players of --paced and --lagging share a room", 2, 8},
        {"--paced-chatter", pacedChatter,
         "How many datagrams a second the players of --paced and --lagging send beside their calls, each "
         "with only an acknowledgement of a message never sent",
         0, 1000},
        {"--chatter-commands", chatterCommands,
         "How many commands each datagram of --paced-chatter carries, as many as fit at most", 1, 1000},
        {"--one-host", oneHost,
         "The hand-written attacks all call from 127.0.0.N, 1 being the address that counts only towards the "
         "whole, each group of a port of its own",
         0, 254},
        {"--per-port", perPort, "With --one-host, how many of them call from each port; 0 for each kind's own", 0,
         4000},
        {"--newcomers-apart", newcomersApart,
         "Newcomers also call from this many addresses, each of a /24 of nobody else's", 0, 250},
        {"--newcomers-sharing", newcomersSharing,
         "Of the /24s of --newcomers-apart, how many of the first have newcomers from a second address too", 0, 250},
        {"--pulse-ms", pulseMs, "How often the players of --pulses send", 100, 10000},
        {"--after", afterSeconds, "With --relay-pid, how long to watch the relay's memory after the run", 0, 600},
    };
    for (const Bounded& option : bounded)
        app.add_option(option.Name, option.Value, option.Help)->check(CLI::Range(option.Least, option.Most));
    struct Switch {
        std::string Name;
        bool& Value;
        std::string Help;
    };
    const std::vector<Switch> switches{
        {"--echo-fill", echoFill,
         "The players of --ack-only also fill what the relay holds for them with calls echoed to themselves"},
        {"--crumb-fill", crumbFill,
         "The players of --ack-only fill what the relay holds for them with the smallest calls echoed to "
         "themselves instead, hundreds each"},
        {"--chatter-copies", chatterCopies,
         "The commands of --paced-chatter are copies of the first message the player sent, rather than "
         "acknowledgements of messages never sent"},
        {"--chatter-flagged", chatterFlagged,
         "The acknowledgements of --paced-chatter ask to be acknowledged themselves"},
        {"--clean-alone", cleanAlone,
         "The players of --clean each call from a /24 of its own, with a new connection number each time, and "
         "echo their cookie every 10 ms while the relay turns them away"},
        {"--churn-apart", churnApart,
         "The players of --churn each call from an address of their own, 16 addresses of each /24, so that "
         "none holds more than one place"},
        {"--churn-eager", churnEager,
         "The players of --churn echo their cookie every 10 ms while the relay turns them away, and begin anew "
         "as soon as they are welcomed"},
        {"--hog", hog,
         "One caller holds all the places that strangers of 127.77.0.9 may have from one port, and asks for one more "
         "from it as soon as it may be heard; newcomers also call from other ports of that address"},
        {"--beside-loopback", besideLoopback,
         "The hand-written attacks begin at the /24 of 127.0.0.1, whose other addresses they use"},
        {"--renew-beside-newcomers", renewBesideNewcomers,
         "The handshakes of --renew come from other addresses of the /24 of the first of --newcomers-apart, "
         "from its 34th on, so that the /24 has a record"},
        {"--feigned-plain", feignedPlain,
         "The handshakes of --feigned acknowledge only what was never sent, as often, and so seem unfinished"},
    };
    for (const Switch& option : switches)
        app.add_flag(option.Name, option.Value, option.Help);
    for (HandWrittenAttack& attack : handWritten)
        app.add_option("--" + attack.Name, attack.Count, attack.Help)->check(CLI::Range(0, 4000));
    app.add_option(
           "--clean-end", cleanEnd,
           "What the players of --clean send as they hang up: a farewell; an acknowledgement of something never "
           "sent and then of the relay's begun connection, as if they finished, and then a farewell; or the "
           "acknowledgement that finishes, and then a farewell")
        ->check(CLI::IsMember({"farewell", "feigned", "finished"}));
    app.add_option("--relay-pid", relayPid, "The relay's process, whose memory is then reported, also after the run");
    app.add_option("--row", row, "Also prints the figures as a row of a table, under this name");
    if (const std::optional<int> exitCode = ParseCommandLine(app, argc, argv))
        return *exitCode;

    SetSlowHandshake(std::chrono::milliseconds(slowMs));
    SetEagerChurn(churnEager);
    SetCleanHold(std::chrono::milliseconds(cleanMs),
                 cleanEnd == "feigned"    ? CleanEnd::Feigned
                 : cleanEnd == "finished" ? CleanEnd::Finished
                                          : CleanEnd::Farewell,
                 cleanAlone);
    SetBatchEvery(std::chrono::milliseconds(batchMs));
    SetPacedRate(pacedRate, pacedRoom, pacedChatter);
    SetChatter(chatterCommands, chatterCopies, chatterFlagged);
    SetFeignedPlain(feignedPlain);
    SetPulseEvery(std::chrono::milliseconds(pulseMs));
    const Wire::Address relay{Wire::Loopback, port};
    std::optional<RelayWatch> memory;
    std::optional<double> idle;
    if (relayPid > 0) {
        memory.emplace(relayPid);
        idle = memory->Memory();
        if (!idle) {
            fmt::print(stderr, "error: --relay-pid: no process {}\n", relayPid);
            return EXIT_FAILURE;
        }
    }

    const auto conduct = [echoFill, crumbFill](std::string_view name) -> HostilePlayers::Draw {
        using enum Reading;
        // How each kind reads, what it sends and how it shakes hands; whether it first meets a partner.
        struct Kind {
            std::string_view Name;
            Conduct Does;
            bool Partnered = false;
        };
        const Kind kinds[] = {
            {"ack-only",
             {EmptyAcknowledgements, crumbFill  ? Sending::Crumbs
                                     : echoFill ? Sending::ToItself
                                                : Sending::Nothing},
             true},
            {"rooms", {EmptyAcknowledgements, Sending::RoomRequests}},
            {"riders", {Never, Sending::OnHandshake}},
            {"replay", {Properly, Sending::ConnectsAgain}},
            {"renew", {Never, Sending::Nothing, Shaking::Renews}},
            {"feigned", {Never, Sending::Nothing, Shaking::Feigns}},
            {"thrown", {Properly, Sending::BeyondWindow}},
            {"stingy", {Stingy, Sending::ToItself}, true},
            {"flicker", {Flickering, Sending::ToItself}, true},
            {"sipping", {Slowly, Sending::ToItself, Shaking::Finishes, true}},
            {"keeping", {Batched, Sending::ToItself, Shaking::Finishes, true}},
            {"fanout", {Properly, Sending::Fanout}},
            {"ports", {Never, Sending::Nothing, Shaking::NewPorts}},
            {"quiet", {Never, Sending::Nothing}},
            {"clean", {Never, Sending::Nothing, Shaking::Clean}},
            {"crowded", {Never, Sending::Nothing}},
            {"too-large", {Never, Sending::TooLarge}},
            {"churn", {Properly, Sending::Nothing, Shaking::Slowly}},
            {"lagging", {Batched, Sending::Paced}},
            {"paced", {Properly, Sending::Paced}},
            {"pulses", {Properly, Sending::Pulses}},
        };
        if (name == "split")
            return [](int number, std::minstd_rand&) {
                return Conduct{Never, Sending::Nothing, number % 4 < 2 ? Shaking::Renews : Shaking::NewPorts};
            };
        if (name == "hunt")
            return [](int number, std::minstd_rand&) {
                return number == 0 ? Conduct{Properly, Sending::Nothing, Shaking::Slowly}
                                   : Conduct{Never, Sending::Nothing, Shaking::Holds};
            };
        for (const Kind& kind : kinds)
            if (kind.Name == name)
                return kind.Partnered ? WithPartners(kind.Does) : Always(kind.Does);
        return AnyConduct();
    };
    std::vector<std::unique_ptr<HostilePlayers>> writers;
    std::vector<std::uint32_t> neighbours{Wire::Loopback};
    std::optional<HalfOpenFlood> flood;
    if (halfOpen > 0)
        flood.emplace(relay, halfOpen);
    std::optional<FreshCallers> comers;
    if (fresh > 0)
        comers.emplace(relay, fresh, std::size_t(freshNetworks), std::chrono::milliseconds(freshResendMs));
    std::optional<HeldHandshakes> holders;
    if (held > 0)
        holders.emplace(relay, held);
    std::optional<OneNetwork> crowd;
    std::optional<AddressHog> hogging;
    std::optional<RotatingHog> rotating;
    std::optional<StalledPlayers> attack;
    std::optional<SilentPlayers> quiet;
    std::optional<UnfinishedMessages> pieces;
    std::optional<MessagesAhead> leaps;
    try {
        for (std::size_t kind = 0; kind < handWritten.size(); ++kind) {
            HandWrittenAttack& written = handWritten[kind];
            written.Where = {.FirstNetwork = FirstHostileNetwork + std::uint32_t(kind) * 0x10000};
            if (written.Name == "renew")
                written.Where.AddressesPerNetwork = 8;
            if (written.Name == "thrown" || written.Name == "feigned")
                written.Where.PerAddress = 16;
            if (written.Name == "ports" || written.Name == "split")
                written.Where.PerAddress = 1;
            if (written.Name == "clean" && cleanAlone)
                written.Where = {.FirstNetwork = written.Where.FirstNetwork, .PerAddress = 1, .AddressesPerNetwork = 1};
            if (written.Name == "churn" && churnApart)
                written.Where = {
                    .FirstNetwork = written.Where.FirstNetwork, .PerAddress = 1, .AddressesPerNetwork = 16};
            if (written.Name == "too-large")
                written.Where = {
                    .FirstNetwork = written.Where.FirstNetwork, .PerAddress = 16, .AddressesPerNetwork = 8};
            if (written.Name == "crowded")
                written.Where = {
                    .FirstNetwork = written.Where.FirstNetwork, .PerAddress = 16, .AddressesPerNetwork = 16};
            if (written.Name == "hunt")
                written.Where = {
                    .FirstNetwork = written.Where.FirstNetwork, .PerAddress = 1, .AddressesPerNetwork = 240};
            if (besideLoopback)
                written.Where.FirstNetwork = Wire::Loopback & ~0xFFu;
            // The newcomers apart call from the second address of theirs; these from the 34th on.
            if (renewBesideNewcomers && written.Name == "renew")
                written.Where.FirstNetwork = ((Wire::Loopback + 0xFA0000u) & ~0xFFu) + 32;
            if (oneHost > 0) {
                written.Where.OneHost = (Wire::Loopback & ~0xFFu) | std::uint32_t(oneHost);
                if (perPort > 0)
                    written.Where.PerAddress = perPort;
            }
            written.Draw = conduct(written.Name);
            if (written.Count == 0)
                continue;
            writers.push_back(std::make_unique<HostilePlayers>(relay, written.Count, written.Where, written.Draw));
            std::ranges::copy(writers.back()->Neighbours(), std::back_inserter(neighbours));
            if (written.Name == "ports")
                neighbours.push_back(written.Where.FirstNetwork + 2);
            if (written.Name == "churn")
                neighbours.push_back(written.Where.FirstNetwork + 0xFE01);
        }
        if (network > 0)
            crowd.emplace(relay, network);
        if (hog) {
            hogging.emplace(relay);
            neighbours.push_back(AddressHog::Host);
        }
        if (hogPorts > 0) {
            rotating.emplace(relay, hogPorts);
            neighbours.push_back(RotatingHog::Host);
        }
        if (stalled > 0)
            attack.emplace(relay, stalled);
        if (silent > 0)
            quiet.emplace(relay, silent, std::chrono::seconds(silentSeconds));
        if (unfinished > 0)
            pieces.emplace(relay, unfinished);
        if (ahead > 0)
            leaps.emplace(relay, ahead);
    } catch (const std::exception& failure) {
        fmt::print(stderr, "error: {}; is a relay with room for them on port {}?\n", failure.what(), port);
        return EXIT_FAILURE;
    }
    for (const auto& writer : writers)
        writer->AwaitSettled();
    if (holders)
        holders->AwaitHold();
    if (crowd)
        crowd->AwaitCrowd();
    if (hogging || rotating)
        std::this_thread::sleep_for(std::chrono::seconds(2));
    if (comers)
        std::this_thread::sleep_for(std::chrono::seconds(freshLead));
    // Callers of their own, each from a /24 that nobody else calls from.
    for (int apart = 0; apart < newcomersApart; ++apart) {
        neighbours.push_back(Wire::Loopback + 0xFA0000u + std::uint32_t(apart) * 0x100 + 1);
        if (apart < newcomersSharing)
            neighbours.push_back(Wire::Loopback + 0xFA0000u + std::uint32_t(apart) * 0x100 + 2);
    }
    std::optional<Callers> newcomers(std::in_place, relay, neighbours);
    LoadRun run;
    Tally& totals = run.Totals;
    const double busyBefore = memory ? memory->ProcessorSeconds() : 0;
    const Clock::time_point playStart = Clock::now();
    const bool begun = run.Gather(port, matches);
    if (begun)
        run.Play(seconds);
    else
        fmt::print(stderr, "error: only {} of {} matches began; is a relay with room for them on port {}?\n",
                   totals.Matched, matches, port);
    const double core = memory ? (memory->ProcessorSeconds() - busyBefore) /
                                     std::chrono::duration<double>(Clock::now() - playStart).count()
                               : 0;
    const Callers::Outcome calling = newcomers->Stop();
    const double mostDuring = memory ? memory->MostMemory() : 0;

    fmt::print("{} matches for {} s at {} positions a second; {} of them began\n", matches, seconds, PositionsPerSecond,
               totals.Matched);
    Report("positions", totals.Positions);
    Report("calls", totals.Calls);
    fmt::print("{} calls out of order, {} players disconnected{}\n", totals.CallsOutOfOrder, totals.Disconnected,
               totals.FirstCause ? fmt::format(", the first with {}", ToString(*totals.FirstCause)) : std::string());
    fmt::print("newcomers beside them: {} tries, {} in within {} s, median {:.1f} ms\n", calling.Tries, calling.InSoon,
               Callers::Soon.count(), calling.MedianMs);
    for (const auto& [host, tally] : calling.Missed)
        fmt::print("newcomers from {}: {} of {} in within {} s\n", Wire::HostText({host, 0}), tally.second, tally.first,
                   Callers::Soon.count());
    if (flood)
        fmt::print("half-open: {} connects, {} cookies echoed, {} datagrams of connections begun\n",
                   flood->Totals().Sent.load(), flood->Totals().Echoed.load(), flood->Totals().Answered.load());
    if (comers)
        fmt::print("fresh: {} callers, {} cookies echoed, {} connections begun\n", comers->Totals().Callers.load(),
                   comers->Totals().Echoed.load(), comers->Totals().Answered.load());
    if (holders)
        fmt::print("held: {} places begun, {} of them let go, {} datagrams\n", holders->Totals().Welcomed.load(),
                   holders->Totals().LetGo.load(), holders->Totals().Sent.load());
    if (hogging)
        fmt::print("hog: {} places begun, {} asks beyond them, {} of them taken up, {} datagrams, {} moves\n",
                   hogging->Totals().Welcomed.load(), hogging->Totals().Asked.load(), hogging->Totals().Taken.load(),
                   hogging->Totals().Sent.load(), hogging->Totals().Moved.load());
    if (rotating)
        fmt::print("rotating hog: {} places begun, {} asks, {} datagrams, {} let go\n",
                   rotating->Totals().Welcomed.load(), rotating->Totals().Asked.load(), rotating->Totals().Sent.load(),
                   rotating->Totals().Moved.load());
    if (crowd)
        fmt::print("one network: {} calls, {} in at most, {} in at the end, {} ended or refused\n",
                   crowd->Totals().Calls.load(), crowd->Totals().MostIn.load(), crowd->Totals().Staying.load(),
                   crowd->Totals().Refused.load());
    if (attack) {
        const StalledPlayers::Outcome outcome = attack->Stop();
        fmt::print("{} stalled players: {} let go by the relay, {} groups renewed, {} of them not all matched\n",
                   stalled, outcome.Dropped, outcome.Renewed, outcome.Unmatched);
    }
    Exchange exchange;
    if (quiet)
        ReportMetered("silent", silent, quiet->Stop(), exchange);
    if (pieces)
        ReportMetered("unfinished", unfinished, pieces->Stop(), exchange);
    if (leaps)
        ReportMetered("ahead", ahead, leaps->Stop(), exchange);
    for (std::size_t at = 0, kind = 0; kind < handWritten.size(); ++kind)
        if (handWritten[kind].Count > 0) {
            writers[at]->Stop();
            ReportHandWritten(handWritten[kind], writers[at++]->Totals(), exchange);
        }
    writers.clear();
    holders.reset();
    comers.reset();
    flood.reset();
    crowd.reset();
    hogging.reset();
    rotating.reset();

    std::optional<double> after;
    if (memory) {
        std::optional<double> underAt;
        const Clock::time_point end = Clock::now();
        for (; Clock::now() - end < std::chrono::seconds(afterSeconds); std::this_thread::sleep_for(100ms))
            if (const std::optional<double> now = memory->Memory(); now && *now < 20 && !underAt)
                underAt = std::chrono::duration<double>(Clock::now() - end).count();
        after = memory->Memory();
        fmt::print("the relay took {:.0f}% of its core while the matches played\n", 100 * core);
        fmt::print(
            "the relay's memory: {:.1f} MiB idle, {:.1f} MiB at most during the run, {:.1f} MiB {} s after it{}\n",
            idle.value_or(0), mostDuring, after.value_or(0), afterSeconds,
            underAt ? fmt::format(", under 20 MiB {:.1f} s after", *underAt) : std::string());
    }
    if (exchange.FromThem > 0)
        fmt::print("the relay sent the attackers {:.1f} MB in all for {:.1f} MB from them ({:.2f} times)\n",
                   double(exchange.ToThem) / 1e6, double(exchange.FromThem) / 1e6,
                   Ratio(exchange.ToThem, exchange.FromThem));
    if (!row.empty())
        fmt::print("row: | {} | {} of {} | {}; {} | {}; {} | {} / {} | {} of {} | {} | {} | {} | {} |\n", row,
                   totals.Matched, matches, totals.Disconnected,
                   exchange.AsSenders > 0 ? fmt::format("{} ({} as senders)", exchange.ReadersLetGo, exchange.AsSenders)
                                          : std::to_string(exchange.ReadersLetGo),
                   totals.Calls.Lost(), totals.CallsOutOfOrder, Percentile99(totals.Positions),
                   Percentile99(totals.Calls), calling.InSoon, calling.Tries,
                   memory ? fmt::format("{:.0f}%", 100 * core) : "-", memory ? fmt::format("{:.1f}", mostDuring) : "-",
                   after ? fmt::format("{:.1f}", *after) : "-",
                   exchange.FromThem > 0 ? fmt::format("{:.2f}", Ratio(exchange.ToThem, exchange.FromThem)) : "-");
    return begun && totals.Calls.Lost() == 0 && totals.CallsOutOfOrder == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
