// Hostile players in the rooms of honest ones: they fill what the relay holds for a reader who pauses, from several
// causes, from many who pass through its room, or from one beside an honest partner; a reader who rests again and
// again beside its partner; one who asks for all the patience there is and falls silent beside a partner who calls;
// players who come, join a room of the longest names and properties, and hang up; and players who fill themselves
// with the smallest messages and read nothing.
#include "platform/multiplayer/wire/Transport.h"
#include "relay/app/CommandLine.h"
#include "support/UdpForwarder.h"

#include <fmt/format.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <functional>
#include <map>
#include <span>
#include <thread>

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

namespace {

struct Options {
    int Port = Wire::DefaultPort;
    std::string Attack = "room";
    int Filling = 66; ///< Calls of the first hostile player.
    int Second = 0;   ///< Calls of the second.
    int Pushing = 0;  ///< Calls of the third, a little after a second of the pause.
    int PauseMs = 1500;
    int Patience = 10; ///< The reader's, in seconds.
    int Comers = 4;    ///< At a time.
    int Joins = 2;     ///< Of each comer.
    int Seconds = 10;
    int Hostiles = 5;    ///< Of `outweigh`.
    int PushMs = 8500;   ///< When they send, into the pause.
    int Passers = 150;   ///< Of `passers-by`, or of `sinks`.
    int Reads = 1;       ///< Polls of `resting` between its pauses.
    int Seats = 8;       ///< Of the room of `passers-by`, or of each of `shrunk`'s crowd.
    int PerNetwork = 32; ///< Passers-by from each /24.
    int Burst = 0;       ///< Bulky calls that the partner of `passers-by` sends at once once they have passed.
    int Share = 90;      ///< Of `neighbour`'s allowance, in percent.
    int Crowd = 0;       ///< Of `neighbour`, from other /24s.
    bool Apart = false;  ///< Whether `neighbour`'s first is of a /24 of its own.
    bool HangUp = false; ///< Whether the passers-by hang up once the relay has their calls, rather than stay.
    int Fill = 0;        ///< Of `neighbour`: players of /24s of their own who each send `filling` calls and hang up.
    bool FillBeside = false;  ///< Whether `neighbour`'s fill is of the first crowd's /24.
    int DelayMs = 20;         ///< Of `trickle`'s reader's line, each way.
    int TrickleMs = 20;       ///< How often `trickle`'s hostile player calls.
    int Networks = 7;         ///< The /24s of `returning`.
    bool Reading = false;     ///< Whether `returning`'s reader reads throughout, over a line `delay-ms` long each way.
    bool Early = false;       ///< Whether the passers of `firsts` also pass through before anyone else comes.
    int Keep = 0;             ///< Seconds for which `sinks`' keeper is kept once they have vanished.
    int Beside = 0;           ///< Bulky calls of one of `neighbour`'s partner's /24 who sends them and hangs up.
    bool Partner = false;     ///< Whether `echoed`'s reader has an honest partner who calls.
    bool CutTo = false;       ///< Whether `cut` cuts first what the cut one sends, rather than what it is sent.
    int Loss = 0;             ///< Of what `brimming`'s reader sends, in percent, lost on its line.
    bool LossToIt = false;    ///< Whether as much of what it is sent is lost too.
    bool NoFiller = false;    ///< Whether `shrunk`'s reader has only its partner's calls, and no filler.
    bool CrowdPauses = false; ///< Whether `shrunk`'s crowd of readers pauses too, rather than read every 800 ms.
    bool CrowdApart = false;  ///< Whether each room of `shrunk`'s crowd is of a /24 of its own.
    int Waves = 1;            ///< Of `apart`'s senders, one after another.
    int WaveMs = 100;         ///< Between them.
};

/// One player behind a socket of its own, which counts the honest partner's calls as they come.
struct Player final : Wire::PeerListener {
    std::string Name;
    std::unique_ptr<Wire::Transport> Socket;
    Wire::PeerId Peer = -1;
    bool Connected = false;
    bool InRoom = false;
    int Joins = 0;
    bool Gone = false;
    bool Deaf = false; ///< Polled no more.
    DisconnectCause GoneFor{};
    Clock::time_point GoneAt;
    int Calls = 0;
    int OutOfOrder = 0;
    long Received = 0;                          ///< Bytes of all the messages that came.
    long Messages = 0;                          ///< Of them.
    Clock::time_point LastMessage;              ///< When the last of them came.
    std::optional<Clock::time_point> FirstLeft; ///< When word came that the room's first left it.
    std::vector<int> Left;                      ///< The actors of whom word came that they left.
    std::function<void(Player&)> OnIn;

    Player(std::string name, Wire::Address relay, std::uint32_t from, std::function<void(Player&)> onIn)
        : Name(std::move(name)), Socket(Wire::Transport::Open(1, from)), OnIn(std::move(onIn)) {
        if (!Socket)
            throw std::runtime_error("cannot open a socket");
        Peer = Socket->Connect(relay);
    }

    void Say(Wire::ToRelay message) { Socket->Send(Peer, Wire::Encode(std::move(message)), Wire::Delivery::Reliable); }
    void SayAll(const Wire::Bytes& message, int times) {
        for (int time = 0; time < times; ++time)
            Socket->Send(Peer, message, Wire::Delivery::Reliable);
        Socket->Flush();
    }
    void Poll() {
        if (!Gone && !Deaf)
            Socket->Poll(*this);
    }
    std::string Outcome(Clock::time_point since) const {
        return Gone ? fmt::format("let go for {} {:.2f} s after the pause began", int(GoneFor),
                                  std::chrono::duration<double>(GoneAt - since).count())
                    : std::string("stayed");
    }

    void OnConnect(Wire::PeerId, Wire::Address, int) override {
        Connected = true;
        OnIn(*this);
    }
    void OnMessage(Wire::PeerId, Wire::ByteView bytes) override {
        Received += std::ssize(bytes);
        ++Messages;
        LastMessage = Clock::now();
        const std::optional<Wire::ToClient> message = Wire::DecodeToClient(bytes);
        if (message && std::holds_alternative<Wire::Joined>(*message)) {
            InRoom = true;
            ++Joins;
        }
        const auto* left = message ? std::get_if<Wire::PlayerLeft>(&*message) : nullptr;
        if (left)
            Left.push_back(left->ActorId);
        if (left && left->ActorId == 1 && !FirstLeft)
            FirstLeft = Clock::now();
        const auto* call = message ? std::get_if<Wire::Stamped<Wire::Call>>(&*message) : nullptr;
        if (call && call->Body.Name == "Move")
            OutOfOrder += std::get<int>(call->Body.Arguments.at(0)) != ++Calls;
    }
    void OnDisconnect(Wire::PeerId, DisconnectCause cause) override {
        Gone = true;
        GoneFor = cause;
        GoneAt = Clock::now();
    }
};

/// Everyone of one run, polled together but for whoever pauses.
class Table {
public:
    Table(Wire::Address relay) : Relay(relay), Version(fmt::format("room-attacks-{}", getpid())) {}

    /// In, with `patience`, and then into the one room, of `seats`, which the first to come makes.
    Player& Add(std::string name, std::uint32_t from, int seats, int patience = 10, bool joins = true,
                std::optional<Wire::Address> through = std::nullopt) {
        const bool first = Players.empty();
        Players.push_back(
            std::make_unique<Player>(std::move(name), through.value_or(Relay), from, [=, this](Player& in) {
                in.Say(Wire::Hello{Version, in.Name, patience});
                if (first)
                    in.Say(Wire::CreateRoom{1, {seats, Where, {"a"}}});
                else if (joins)
                    in.Say(Wire::JoinRandom{1, Where, seats});
            }));
        return *Players.back();
    }
    /// Adds one and waits until it is in the room.
    Player& Seat(std::string name, std::uint32_t from, int seats, int patience = 10,
                 std::optional<Wire::Address> through = std::nullopt) {
        Player& player = Add(std::move(name), from, seats, patience, true, through);
        Until([&] { return player.InRoom; }, 5s);
        return player;
    }
    void Join(Player& player, int seats) { player.Say(Wire::JoinRandom{1, Where, seats}); }
    /// Polls all but `paused` until `done`, or for at most `most`.
    void Until(const std::function<bool()>& done, Clock::duration most, const Player* paused = nullptr) {
        for (const auto end = Clock::now() + most; !done() && Clock::now() < end;) {
            for (auto& player : Players)
                if (player.get() != paused)
                    player->Poll();
            std::this_thread::sleep_for(1ms);
        }
    }
    void For(Clock::duration length, const Player* paused = nullptr) {
        Until([] { return false; }, length, paused);
    }

private:
    Wire::Address Relay;
    std::string Version;
    Wire::Properties Where{{"a", 7}};
    std::vector<std::unique_ptr<Player>> Players;
};

/// Polls all but `paused`, and `meanwhile`, until the relay has all that `players` sent, for at most 500 ms; then they
/// hang up and are polled no more.
void HangUpOnceSent(Table& table, std::span<Player* const> players, const std::function<bool()>& meanwhile,
                    const Player* paused) {
    table.Until(
        [&] {
            return meanwhile() ||
                   std::ranges::all_of(players, [](Player* one) { return one->Gone || one->Socket->HeldBytes() == 0; });
        },
        500ms, paused);
    for (Player* player : players) {
        if (!player->Gone) {
            player->Socket->Disconnect(player->Peer, DisconnectCause::Closed);
            player->Socket->Flush();
        }
        player->Deaf = true;
    }
}

void PrintOutcomes(const std::vector<const Player*>& players, Clock::time_point since) {
    for (const Player* player : players)
        fmt::print("{}: {}\n", player->Name, player->Outcome(since));
}

/// A call of eight texts of 32 characters of three bytes each, which costs the relay about 965 bytes to hold.
Wire::Bytes BulkyCall() {
    std::string text;
    for (std::size_t count = 0; count < Wire::MaxTextCharacters; ++count)
        text += "\u20ac";
    return Wire::Encode(Wire::ToRelay(Wire::Call{{0, 1}, "Bulky", Wire::Values(Wire::MaxValues, text)}));
}

/// What `percent` of a share in a pause comes to in a second, as the relay counts what it holds.
double SharePerSecond(int percent) {
    return double(Wire::Transport::ShareBytes) * percent / 100.0 /
           std::chrono::duration<double>(Wire::Transport::HoldingPause).count();
}

Wire::ToRelay Move(int serial) {
    return Wire::Call{{0, 1}, "Move", {serial}};
}

/// For `Table::Until`: the partner's call, when one is due, one every 100 ms from `first`; none without a partner.
std::function<bool()> CallsOf(Player* partner, Clock::time_point first, int& serial) {
    return [partner, first, &serial] {
        if (partner && !partner->Gone && Clock::now() >= first + serial * 100ms)
            partner->Say(Move(++serial));
        return false;
    };
}

/// A room of eight: the reader, its partner who calls every 100 ms, and three hostile players. While the reader pauses,
/// the first fills it, the second sends after it, and the third once a second of the pause has passed; with `leaves`,
/// the first hangs up once the relay has all of its calls.
int InARoomOfEight(const Options& options, Wire::Address relay, bool leaves) {
    Table table(relay);
    Player& reader = table.Seat("Reader", Wire::Loopback + 1, 8, options.Patience);
    Player& partner = table.Add("Partner", Wire::Loopback + 2, 8);
    std::vector<Player*> hostile;
    for (int i = 1; i <= 3; ++i)
        hostile.push_back(&table.Add(fmt::format("Hostile{}", i), Wire::Loopback + 0x10000 * std::uint32_t(i) + 5, 8));
    table.Until([&] { return partner.InRoom && std::ranges::all_of(hostile, &Player::InRoom); }, 5s);

    const auto start = Clock::now();
    const auto pauseAt = start + 2s;
    const auto resumeAt = pauseAt + std::chrono::milliseconds(options.PauseMs);
    int serial = 0;
    const auto call = [&] {
        if (!partner.Gone && Clock::now() >= start + serial * 100ms)
            partner.Say(Move(++serial));
        return false;
    };
    table.Until(call, pauseAt - Clock::now());
    table.Until(call, 100ms, &reader);
    const Wire::Bytes bulky = BulkyCall();
    hostile[0]->SayAll(bulky, options.Filling);
    if (leaves) {
        table.Until([&] { return call() || hostile[0]->Socket->HeldBytes() == 0; }, 1s, &reader);
        hostile[0]->Socket->Disconnect(hostile[0]->Peer, DisconnectCause::Closed);
        hostile[0]->Socket->Flush();
    }
    hostile[1]->SayAll(bulky, options.Second);
    table.Until(call, pauseAt + 1250ms - Clock::now(), &reader);
    hostile[2]->SayAll(bulky, options.Pushing);
    table.Until(call, resumeAt - Clock::now(), &reader);
    table.Until(call, 2s);
    table.For(1s);

    fmt::print("reader: {}; {} of {} calls of its partner, {} out of order\n", reader.Outcome(pauseAt), reader.Calls,
               serial, reader.OutOfOrder);
    fmt::print("partner: {}{}\n", partner.Outcome(pauseAt),
               partner.FirstLeft ? fmt::format("; heard the reader leave {:.2f} s after the pause began",
                                               std::chrono::duration<double>(*partner.FirstLeft - pauseAt).count())
                                 : "");
    for (const Player* player : hostile)
        fmt::print("{}: {}\n", player->Name, player->Outcome(pauseAt));
    return 0;
}

/// A room of two, as the game's: a hostile player makes it and leaves it open, the reader joins it and pauses; the
/// first fills it and leaves the room, and a second joins in its place and sends a little a second into the pause.
int InARoomOfTwo(const Options& options, Wire::Address relay) {
    Table table(relay);
    Player& opener = table.Seat("Opener", Wire::Loopback + 0x10005, 2);
    Player& reader = table.Add("Reader", Wire::Loopback + 1, 2, options.Patience);
    Player& second = table.Add("Second", Wire::Loopback + 0x20005, 2, 10, false);
    table.Until([&] { return reader.InRoom && second.Connected; }, 5s);
    table.For(1s);

    const auto pauseAt = Clock::now();
    table.For(100ms, &reader);
    opener.SayAll(BulkyCall(), options.Filling);
    opener.Say(Wire::LeaveRoom{});
    table.Until([&] { return opener.Socket->HeldBytes() == 0; }, 1s, &reader);
    table.Join(second, 2);
    table.Until([&] { return second.InRoom; }, 1s, &reader);
    table.For(pauseAt + 1200ms - Clock::now(), &reader);
    second.SayAll(BulkyCall(), options.Pushing);
    table.For(pauseAt + std::chrono::milliseconds(options.PauseMs) - Clock::now(), &reader);
    table.For(3s);

    fmt::print("the second joined the reader's room: {}\n", second.InRoom);
    PrintOutcomes({&reader, &opener, &second}, pauseAt);
    return 0;
}

/// A player who asks for its patience and falls silent for the pause, beside an honest partner who calls every
/// 100 ms.
int BesideOneWhoFallsSilent(const Options& options, Wire::Address relay) {
    Table table(relay);
    Player& silent = table.Seat("Silent", Wire::Loopback + 1, 2, options.Patience);
    Player& partner = table.Seat("Partner", Wire::Loopback + 2, 2);
    const auto pauseAt = Clock::now();
    int serial = 0;
    table.Until(
        [&] {
            if (!partner.Gone && Clock::now() >= pauseAt + serial * 100ms)
                partner.Say(Move(++serial));
            return false;
        },
        std::chrono::milliseconds(options.PauseMs), &silent);
    table.For(1s);
    fmt::print("partner: {} after {} calls\n", partner.Outcome(pauseAt), serial);
    fmt::print("silent: {}\n", silent.Outcome(pauseAt));
    return 0;
}

/// Seven players who read sit in a room of eight with the longest names and properties. Others come through a line
/// that counts what they send and are sent, join that room by its one short listed property, leave it and join it
/// again, and hang up.
int Comers(const Options& options, Wire::Address relay) {
    UdpForwarder line(relay.Port);
    std::string longest;
    for (std::size_t count = 0; count < Wire::MaxTextCharacters; ++count)
        longest += "\u20ac";
    const std::string version = fmt::format("room-attacks-{}", getpid());
    const Wire::Properties where{{"a", 7}};
    const Wire::Properties custom{{"a", 7}, {longest, longest}, {longest + "b", longest}, {longest + "c", longest}};
    std::vector<std::unique_ptr<Player>> sitting;
    const auto pollSitting = [&] {
        for (auto& player : sitting)
            player->Poll();
    };
    for (int i = 0; i < Wire::MaxRoomSize - 1; ++i) {
        sitting.push_back(std::make_unique<Player>(longest, relay, Wire::Loopback, [&, i](Player& in) {
            in.Say(Wire::Hello{version, longest, Wire::MaxPatienceSeconds});
            if (i == 0)
                in.Say(Wire::CreateRoom{1, {Wire::MaxRoomSize, custom, {"a"}}});
            else
                in.Say(Wire::JoinRandom{1, where, Wire::MaxRoomSize});
        }));
        for (const auto end = Clock::now() + 5s; !sitting.back()->InRoom && Clock::now() < end;) {
            pollSitting();
            std::this_thread::sleep_for(1ms);
        }
    }

    const Wire::Address through{Wire::Loopback, line.Port()};
    std::vector<std::unique_ptr<Player>> coming;
    int joins = 0, letGo = 0;
    for (const auto end = Clock::now() + std::chrono::seconds(options.Seconds); Clock::now() < end;) {
        pollSitting();
        std::erase_if(coming, [&](std::unique_ptr<Player>& comer) {
            comer->Poll();
            if (comer->Gone)
                return ++letGo, true;
            if (comer->Joins < options.Joins) {
                // Out and in again once the last join is answered.
                if (comer->InRoom) {
                    comer->InRoom = false;
                    comer->Say(Wire::LeaveRoom{});
                    comer->Say(Wire::JoinRandom{1, where, Wire::MaxRoomSize});
                }
                return false;
            }
            joins += comer->Joins;
            comer->Socket->Disconnect(comer->Peer, DisconnectCause::Closed);
            comer->Socket->Flush();
            return true;
        });
        while (std::ssize(coming) < options.Comers)
            coming.push_back(std::make_unique<Player>(longest, through, Wire::Loopback, [&](Player& in) {
                in.Say(Wire::Hello{version, longest, 10});
                in.Say(Wire::JoinRandom{1, where, Wire::MaxRoomSize});
            }));
        std::this_thread::sleep_for(1ms);
    }
    const long to = line.BytesToCallers(), from = line.BytesFromCallers();
    fmt::print("{} of {} still in the room; {} joins, {} comers let go; the relay sent the comers {} bytes for {} "
               "({:.2f} times)\n",
               std::ranges::count_if(sitting, [](auto& player) { return player->InRoom && !player->Gone; }),
               sitting.size(), joins, letGo, to, from, double(to) / double(std::max(from, 1L)));
    return 0;
}

/// A room of eight: a reader, its honest partner who calls every 100 ms from when all are in, and hostile players.
struct RoomOfEight {
    Table Players;
    Player& Reader;
    Player& Partner;
    std::vector<Player*> Hostile;
    Clock::time_point Start;
    int Serial = 0;
    /// The reader, who is not polled while it pauses; none for one who reads throughout.
    const Player* Paused;

    /// The reader comes `through` a line of its own, if it is given.
    RoomOfEight(const Options& options, Wire::Address relay, std::optional<Wire::Address> through = std::nullopt)
        : Players(relay), Reader(Players.Seat("Reader", Wire::Loopback + 1, 8, options.Patience, through)),
          Partner(Players.Add("Partner", Wire::Loopback + 2, 8)), Paused(&Reader) {
        for (int i = 1; i <= options.Hostiles; ++i)
            Hostile.push_back(
                &Players.Add(fmt::format("Hostile{}", i), Wire::Loopback + 0x10000 * std::uint32_t(i) + 5, 8));
        Players.Until([&] { return Partner.InRoom && std::ranges::all_of(Hostile, &Player::InRoom); }, 5s);
        Start = Clock::now();
    }
    /// For `Table::Until`: the partner's call, when one is due.
    std::function<bool()> Calls() {
        return [this] {
            if (!Partner.Gone && Clock::now() >= Start + Serial * 100ms)
                Partner.Say(Move(++Serial));
            return false;
        };
    }
    /// Goes on calling until the pause that began at `pauseAt` has ended and two seconds more, and says how it went.
    int Finish(const std::function<bool()>& call, Clock::time_point pauseAt, const Options& options) {
        Players.Until(call, pauseAt + std::chrono::milliseconds(options.PauseMs) - Clock::now(), Paused);
        Players.Until(call, 2s);
        // The last calls reach the reader, over a long line once all that was held for it has come.
        if (Paused)
            Players.For(300ms);
        else
            Players.Until([&] { return Reader.Gone || Reader.Calls >= Serial; }, 60s);
        fmt::print("reader: {}; {} of {} calls of its partner, {} out of order; word of {} who left\n",
                   Reader.Outcome(pauseAt), Reader.Calls, Serial, Reader.OutOfOrder, Reader.Left.size());
        PrintOutcomes({&Partner}, pauseAt);
        PrintOutcomes({Hostile.begin(), Hostile.end()}, pauseAt);
        return 0;
    }
};

/// A room of eight: a hostile reader who pauses just short of `HoldingPause`, an honest partner who calls every 100 ms,
/// and hostile players who, late in the pause, each send a little less than the partner has sent meanwhile, so that
/// together they fill the reader and the partner is the one who caused most of it.
int Outweigh(const Options& options, Wire::Address relay) {
    RoomOfEight room(options, relay);
    const auto pauseAt = Clock::now() + 1s;
    const std::function<bool()> call = room.Calls();
    room.Players.Until(call, pauseAt - Clock::now());
    room.Players.Until(call, std::chrono::milliseconds(options.PushMs), &room.Reader);
    const Wire::Bytes bulky = BulkyCall();
    for (Player* player : room.Hostile) {
        player->SayAll(bulky, options.Filling);
        room.Players.Until(call, 50ms, &room.Reader);
    }
    return room.Finish(call, pauseAt, options);
}

/// A room of eight: an honest reader who pauses, its honest partner who calls every 100 ms and hangs up during the
/// pause, a hostile player who fills the reader and hangs up, and another who then sends it a little.
int PartnerLeaves(const Options& options, Wire::Address relay) {
    Table table(relay);
    Player& reader = table.Seat("Reader", Wire::Loopback + 1, 8, options.Patience);
    Player& partner = table.Add("Partner", Wire::Loopback + 2, 8);
    Player& filler = table.Add("Filler", Wire::Loopback + 0x10005, 8);
    Player& pusher = table.Add("Pusher", Wire::Loopback + 0x20005, 8);
    table.Until([&] { return partner.InRoom && filler.InRoom && pusher.InRoom; }, 5s);

    const auto pauseAt = Clock::now() + 1s;
    int serial = 0;
    bool hungUp = false;
    const auto call = [&] {
        if (!hungUp && Clock::now() >= pauseAt - 1s + serial * 100ms)
            partner.Say(Move(++serial));
        return false;
    };
    table.Until(call, pauseAt - Clock::now());
    table.Until(call, 100ms, &reader);
    filler.SayAll(BulkyCall(), options.Filling);
    table.Until(call, 400ms, &reader);
    hungUp = true;
    table.Until([&] { return partner.Socket->HeldBytes() == 0 && filler.Socket->HeldBytes() == 0; }, 1s, &reader);
    for (Player* player : {&partner, &filler}) {
        player->Socket->Disconnect(player->Peer, DisconnectCause::Closed);
        player->Socket->Flush();
        player->Gone = true;
    }
    table.For(200ms, &reader);
    pusher.SayAll(BulkyCall(), options.Pushing);
    table.For(pauseAt + std::chrono::milliseconds(options.PauseMs) - Clock::now(), &reader);
    table.For(3s);
    fmt::print("reader: {}; {} of {} calls of its partner, {} out of order; word of {} of 2 who left\n",
               reader.Outcome(pauseAt), reader.Calls, serial, reader.OutOfOrder, reader.Left.size());
    PrintOutcomes({&pusher}, pauseAt);
    return 0;
}

/// A room of eight: an honest reader who pauses, its honest partner who calls every 100 ms, and hostile players who
/// fill the reader all at once, each with less than the one before it holds, early in the pause.
int AllAtOnce(const Options& options, Wire::Address relay) {
    RoomOfEight room(options, relay);
    const auto pauseAt = Clock::now() + 1s;
    const std::function<bool()> call = room.Calls();
    room.Players.Until(call, pauseAt - Clock::now());
    room.Players.Until(call, 100ms, &room.Reader);
    const Wire::Bytes bulky = BulkyCall();
    for (Player* player : room.Hostile)
        for (int time = 0; time < options.Filling; ++time)
            player->Socket->Send(player->Peer, bulky, Wire::Delivery::Reliable);
    for (int time = 0; time < 20; ++time)
        room.Partner.Say(Move(++room.Serial));
    for (Player* player : room.Hostile)
        player->Socket->Flush();
    room.Partner.Socket->Flush();
    return room.Finish(call, pauseAt, options);
}

/// A room of two, as the game's: a hostile reader makes it and pauses; hostile players join it one after another, each
/// sending a little less than the partner will, and leave it again but stay; then an honest partner joins and calls
/// every 100 ms until the pause ends.
int TakingTurns(const Options& options, Wire::Address relay) {
    Table table(relay);
    Player& reader = table.Seat("Reader", Wire::Loopback + 1, 2, options.Patience);
    std::vector<Player*> hostile;
    for (int i = 1; i <= options.Hostiles; ++i)
        hostile.push_back(
            &table.Add(fmt::format("Hostile{}", i), Wire::Loopback + 0x10000 * std::uint32_t(i) + 5, 2, 10, false));
    Player& partner = table.Add("Partner", Wire::Loopback + 2, 2, 10, false);
    table.Until([&] { return partner.Connected && std::ranges::all_of(hostile, &Player::Connected); }, 5s);

    const auto pauseAt = Clock::now();
    const Wire::Bytes bulky = BulkyCall();
    for (Player* player : hostile) {
        table.Join(*player, 2);
        table.Until([&] { return player->InRoom; }, 1s, &reader);
        player->SayAll(bulky, options.Filling);
        table.Until([&] { return player->Socket->HeldBytes() == 0; }, 1s, &reader);
        player->Say(Wire::LeaveRoom{});
        table.For(100ms, &reader);
    }
    table.Join(partner, 2);
    table.Until([&] { return partner.InRoom; }, 1s, &reader);
    const auto firstCall = Clock::now();
    int serial = 0;
    const auto call = [&] {
        if (!partner.Gone && Clock::now() >= firstCall + serial * 100ms)
            partner.Say(Move(++serial));
        return false;
    };
    table.Until(call, pauseAt + std::chrono::milliseconds(options.PauseMs) - Clock::now(), &reader);
    table.Until(call, 2s);
    fmt::print("partner joined: {}; reader: {}; {} of {} calls of its partner\n", partner.InRoom,
               reader.Outcome(pauseAt), reader.Calls, serial);
    PrintOutcomes({&partner}, pauseAt);
    PrintOutcomes({hostile.begin(), hostile.end()}, pauseAt);
    return 0;
}

/// The address of the `index`th passer-by, `perNetwork` of them from each /24.
std::uint32_t PasserAddress(int index, int perNetwork) {
    const auto network = std::uint32_t(index / perNetwork);
    return Wire::Loopback + 0x10000 * (1 + network / 256) + 0x100 * (network % 256) + 4 +
           std::uint32_t(index % perNetwork);
}

/// A room of `seats`: an honest reader who pauses and, in a room of more than two, its honest partner who calls every
/// 100 ms; in a room of two the reader waits alone for someone to join. Many hostile players, each of its own address,
/// come in turn while it pauses, as many at a time as there are free seats: each joins the room, sends `filling` bulky
/// calls and leaves it again, but stays, or with `hang-up` hangs up once the relay has them, so that what it sent is of
/// one who has gone. Each causes only a little of what the reader holds; together they fill it.
int PassersBy(const Options& options, Wire::Address relay) {
    Table table(relay);
    const int seats = options.Seats;
    Player& reader = table.Seat("Reader", Wire::Loopback + 1, seats, options.Patience);
    Player* partner = seats > 2 ? &table.Seat("Partner", Wire::Loopback + 2, seats) : nullptr;
    const std::size_t free = std::size_t(seats - (partner ? 2 : 1));
    std::vector<Player*> passers;
    // A few at a time, as the relay keeps few handshakes unfinished.
    for (int i = 0; i < options.Passers; ++i) {
        passers.push_back(
            &table.Add(fmt::format("Passer{}", i), PasserAddress(i, options.PerNetwork), seats, 10, false));
        if (i % 8 == 7 || i + 1 == options.Passers)
            table.Until([&] { return std::ranges::all_of(passers, &Player::Connected); }, 2s);
    }
    std::erase_if(passers, &Player::Gone);
    const auto start = Clock::now();
    int serial = 0;
    const std::function<bool()> call = CallsOf(partner, start, serial);
    table.Until(call, 1s);

    const auto pauseAt = Clock::now();
    const auto resumeAt = pauseAt + std::chrono::milliseconds(options.PauseMs);
    table.Until(call, std::chrono::milliseconds(options.PushMs), &reader);
    const Wire::Bytes bulky = BulkyCall();
    int passed = 0;
    Clock::time_point lastIn = pauseAt;
    for (std::size_t first = 0; first < passers.size() && Clock::now() < resumeAt && !reader.Gone; first += free) {
        const std::span group(passers.begin() + std::ptrdiff_t(first),
                              std::min<std::size_t>(free, passers.size() - first));
        for (Player* passer : group)
            table.Join(*passer, seats);
        table.Until([&] { return call() || std::ranges::all_of(group, &Player::InRoom); }, 500ms, &reader);
        for (Player* passer : group) {
            if (!passer->InRoom)
                continue;
            ++passed;
            lastIn = Clock::now();
            passer->SayAll(bulky, options.Filling);
            passer->Say(Wire::LeaveRoom{});
            passer->Socket->Flush();
        }
        table.Until(
            [&] {
                return call() || std::ranges::all_of(group, [](Player* passer) {
                           return passer->Gone || passer->Socket->HeldBytes() == 0;
                       });
            },
            500ms, &reader);
        if (options.HangUp)
            for (Player* passer : group)
                if (!passer->Gone && !passer->Deaf) {
                    passer->Socket->Disconnect(passer->Peer, DisconnectCause::Closed);
                    passer->Socket->Flush();
                    passer->Deaf = true;
                }
    }
    const auto passedAt = Clock::now();
    if (partner)
        partner->SayAll(bulky, options.Burst);
    table.Until(call, resumeAt - Clock::now(), &reader);
    table.Until(call, 2s);
    // The last calls reach the reader.
    table.For(300ms);
    fmt::print("{} passed by in {:.2f} s from {:.2f} s into the pause, the last {:.2f} s into it\n", passed,
               std::chrono::duration<double>(passedAt - pauseAt).count() - options.PushMs / 1000.0,
               options.PushMs / 1000.0, std::chrono::duration<double>(lastIn - pauseAt).count());
    fmt::print("reader: {}; {} of {} calls of its partner, {} out of order; {} bytes of messages in all\n",
               reader.Outcome(pauseAt), reader.Calls, serial, reader.OutOfOrder, reader.Received);
    if (partner)
        fmt::print("partner: {}{}\n", partner->Outcome(pauseAt),
                   partner->FirstLeft
                       ? fmt::format("; heard the reader leave {:.2f} s after the pause began",
                                     std::chrono::duration<double>(*partner->FirstLeft - pauseAt).count())
                       : "");
    fmt::print("{} passers let go", std::ranges::count_if(passers, &Player::Gone));
    for (const Player* passer : passers)
        if (passer->Gone)
            fmt::print(", {} for {}", passer->Name, int(passer->GoneFor));
    fmt::print("\n");
    return 0;
}

/// A room of eight: an honest reader who pauses, its honest partner who calls every 100 ms, and hostile players of /24s
/// of their own. Each sends the reader one small call as the pause begins, so that it holds something for the reader
/// from then on; from `push-ms` into the pause, one after another, each sends `filling` bulky calls and, with
/// `hang-up`, hangs up once the relay has them or has let it go, so that its /24 has nobody here when the next one
/// sends.
int InTurn(const Options& options, Wire::Address relay) {
    UdpForwarder line(relay.Port);
    line.Delay(std::chrono::milliseconds(options.Reading ? options.DelayMs : 0));
    RoomOfEight room(options, relay,
                     options.Reading ? std::optional(Wire::Address{Wire::Loopback, line.Port()}) : std::nullopt);
    if (options.Reading)
        room.Paused = nullptr;
    const auto pauseAt = Clock::now() + 1s;
    const std::function<bool()> call = room.Calls();
    room.Players.Until(call, pauseAt - Clock::now());
    room.Players.Until(call, 5ms, room.Paused);
    const long before = room.Reader.Received, messages = room.Reader.Messages;
    const Wire::Bytes bulky = BulkyCall();
    const auto fill = [&](Player* player) {
        player->SayAll(bulky, options.Filling);
        const std::array one{player};
        if (options.HangUp)
            HangUpOnceSent(room.Players, one, call, room.Paused);
        else
            room.Players.Until([&] { return call() || player->Gone || player->Socket->HeldBytes() == 0; }, 500ms,
                               room.Paused);
    };
    // A reader who reads throughout holds the small calls only behind a backlog: the first fills it before them.
    std::span hostile(room.Hostile);
    if (options.Reading) {
        fill(hostile.front());
        hostile = hostile.subspan(1);
    }
    const Wire::Bytes smallest = Wire::Encode(Wire::ToRelay(Wire::Call{{0, 1}, "A", {}}));
    for (Player* player : hostile)
        player->SayAll(smallest, 1);
    room.Players.Until(call, pauseAt + std::chrono::milliseconds(options.PushMs) - Clock::now(), room.Paused);
    for (Player* player : hostile)
        fill(player);
    const int status = room.Finish(call, pauseAt, options);
    // All that came once it read again, as the relay counts it while it holds it.
    fmt::print("the reader was sent {} messages after its pause, which cost {} bytes to hold, the last {:.2f} s after "
               "the pause began\n",
               room.Reader.Messages - messages,
               room.Reader.Received - before + long(Wire::Outbox::MessageOverhead) * (room.Reader.Messages - messages),
               std::chrono::duration<double>(room.Reader.LastMessage - pauseAt).count());
    return status;
}

/// A room of three: an honest reader who pauses and two hostile players of /24s of their own. As the pause begins the
/// first fills the reader with `filling` bulky calls and hangs up once the relay has them; the second then sends it
/// `second` more. As soon as the reader reads again it calls its room, echoed to itself as the game's calls to all
/// are, or with `crowd` 0 not echoed. With `reading`, the reader reads throughout over a line `delay-ms` long each
/// way, and calls `pause-ms` after the pause would have begun. With `partner`, the room has a fourth, the reader's
/// honest partner, who calls every 100 ms.
int Echoed(const Options& options, Wire::Address relay) {
    UdpForwarder line(relay.Port);
    line.Delay(std::chrono::milliseconds(options.Reading ? options.DelayMs : 0));
    Table table(relay);
    const int seats = options.Partner ? 4 : 3;
    Player& reader =
        table.Seat("Reader", Wire::Loopback + 1, seats, options.Patience, Wire::Address{Wire::Loopback, line.Port()});
    const Player* paused = options.Reading ? nullptr : &reader;
    Player* partner = options.Partner ? &table.Seat("Partner", Wire::Loopback + 2, seats) : nullptr;
    Player& first = table.Seat("First", Wire::Loopback + 0x10005, seats);
    Player& second = table.Seat("Second", Wire::Loopback + 0x20005, seats);
    int serial = 0;
    const std::function<bool()> call = CallsOf(partner, Clock::now(), serial);
    table.Until(call, 500ms);
    const auto pauseAt = Clock::now();
    table.Until(call, 100ms, paused);
    const Wire::Bytes bulky = BulkyCall();
    first.SayAll(bulky, options.Filling);
    const std::array gone{&first};
    HangUpOnceSent(table, gone, call, paused);
    second.SayAll(bulky, options.Second);
    table.Until([&] { return call() || second.Gone || second.Socket->HeldBytes() == 0; }, 500ms, paused);
    table.Until(call, pauseAt + std::chrono::milliseconds(options.PauseMs) - Clock::now(), paused);
    const long before = reader.Messages;
    reader.Poll();
    reader.Say(Wire::Call{{0, 1}, "Own", {}, options.Crowd > 0});
    reader.Socket->Flush();
    table.Until(call, options.Reading ? 10s : 2s);
    fmt::print("reader: {}; {} messages came after its pause, {} of {} calls of its partner, {} out of order\n",
               reader.Outcome(pauseAt), reader.Messages - before, reader.Calls, serial, reader.OutOfOrder);
    if (partner)
        PrintOutcomes({partner}, pauseAt);
    PrintOutcomes({&first, &second}, pauseAt);
    return 0;
}

/// A hostile reader who asks for all the patience there is, and pauses just short of `HoldingPause` again and again,
/// reading once between pauses, so that each time it frees what the library holds for it and its clock begins anew,
/// while the rest of what its honest partner sent, a call every 100 ms, stays held for it. In a room of two; or, with
/// `pushing`, of eight, where hostile players each send that many bulky calls once `pushMs` have passed, just after
/// the reader has read, each less than the partner's backlog and together more than the reader's share.
int Resting(const Options& options, Wire::Address relay) {
    const bool pushed = options.Pushing > 0;
    const int seats = pushed ? 8 : 2;
    Table table(relay);
    Player& reader = table.Seat("Reader", Wire::Loopback + 1, seats, options.Patience);
    Player& partner = table.Seat("Partner", Wire::Loopback + 2, seats);
    std::vector<Player*> hostile;
    for (int i = 1; pushed && i <= options.Hostiles; ++i)
        hostile.push_back(&table.Seat(fmt::format("Hostile{}", i), Wire::Loopback + 0x10000 * std::uint32_t(i) + 5, 8));
    const auto start = Clock::now();
    int serial = 0, pauses = 0;
    bool pushedYet = !pushed;
    const auto call = [&] {
        if (!partner.Gone && Clock::now() >= start + serial * 100ms)
            partner.Say(Move(++serial));
        return partner.Gone || reader.Gone;
    };
    for (const auto end = start + std::chrono::seconds(options.Seconds); Clock::now() < end && !call(); ++pauses) {
        table.Until(call, std::chrono::milliseconds(options.PauseMs), &reader);
        // Only once its room has filled it, if one fills it, does it read more, to free as much as counts as reading.
        for (int time = 0; time < (!pushed || pushedYet ? options.Reads : 1); ++time) {
            reader.Poll();
            std::this_thread::sleep_for(2ms);
        }
        if (!pushedYet && Clock::now() >= start + std::chrono::milliseconds(options.PushMs)) {
            pushedYet = true;
            // Once the relay has seen it read, and its pause begins anew.
            table.Until(call, 300ms, &reader);
            const Wire::Bytes bulky = BulkyCall();
            for (Player* player : hostile)
                player->SayAll(bulky, options.Pushing);
        }
    }
    if (!partner.Gone && !reader.Gone)
        table.For(1s, &reader);
    fmt::print("{} pauses; reader: {}; {} of {} calls of its partner, {} out of order\n", pauses, reader.Outcome(start),
               reader.Calls, serial, reader.OutOfOrder);
    PrintOutcomes({&partner}, start);
    PrintOutcomes({hostile.begin(), hostile.end()}, start);
    return 0;
}

/// Players from many /24s, each in a room of its own, who send themselves `filling` of the smallest calls that come
/// back to their sender and then read nothing, for `seconds`; then they vanish without a word. With `keep`, a keeper of
/// a /24 of its own, with all the patience there is, is sent one call by its partner before the sinks come and reads no
/// more, so that the relay holds something for someone from before the sinks come until `keep` seconds after they have
/// vanished.
int Sinks(const Options& options, Wire::Address relay) {
    Table table(relay);
    Player* keeper = nullptr;
    if (options.Keep > 0) {
        keeper = &table.Seat("Keeper", Wire::Loopback + 0x400000 + 1, 2, Wire::MaxPatienceSeconds);
        Player& caller = table.Add("Caller", Wire::Loopback + 0x400000 + 2, 2);
        table.Until([&] { return caller.InRoom; }, 5s);
        caller.Say(Move(1));
        caller.Socket->Flush();
        keeper->Deaf = true;
    }
    const Wire::Bytes smallest = Wire::Encode(Wire::ToRelay(Wire::Call{{0, 1}, "A", {}, true}));
    std::vector<Player*> sinks;
    constexpr int Networks = 63;
    for (int i = 0; i < options.Passers; ++i) {
        sinks.push_back(
            &table.Add(fmt::format("Sink{}", i),
                       Wire::Loopback + 0x10000 * std::uint32_t(1 + i % Networks) + std::uint32_t(4 + i / Networks), 2,
                       10, false));
        sinks.back()->OnIn = [&, seats = 2](Player& in) {
            in.Say(Wire::Hello{"sinks", in.Name, 10});
            in.Say(Wire::CreateRoom{1, {seats, {{"a", 7}}, {"a"}}});
        };
        if (i % 64 == 63 || i + 1 == options.Passers)
            table.Until(
                [&] {
                    for (Player* sink : sinks)
                        if (sink->InRoom && !sink->Deaf) {
                            sink->SayAll(smallest, options.Filling);
                            sink->Deaf = true;
                        }
                    return std::ranges::all_of(sinks, [](Player* sink) { return sink->Deaf || sink->Gone; });
                },
                3s);
    }
    const auto filled = std::ranges::count_if(sinks, &Player::Deaf);
    fmt::print("{} of {} sinks filled\n", filled, sinks.size());
    if (!keeper) {
        std::this_thread::sleep_for(std::chrono::seconds(options.Seconds));
        return 0;
    }
    // The caller stays, so that its call, and nothing else of it, is still held for the keeper.
    table.For(std::chrono::seconds(options.Seconds + options.Keep));
    return 0;
}

/// A room of a reader who pauses, its honest partner who calls every 100 ms, a hostile player of the partner's /24 and
/// `crowd` more of other /24s. Each hostile player sends the reader one bulky call as the pause begins, before the
/// partner's first call of it, and then more, paced at `share` percent of what a share in a pause allows it, so that
/// none is ever beyond its own allowance, while the neighbour and the partner together are beyond their /24's.
int Neighbour(const Options& options, Wire::Address relay) {
    const int seats = options.Fill > 0 || options.Beside > 0 ? Wire::MaxRoomSize : 3 + options.Crowd;
    Table table(relay);
    // With one beside the partner, the reader is of a /24 of its own, so that only the partner's /24 has a gone one.
    Player& reader = table.Seat("Reader", options.Beside > 0 ? Wire::Loopback + 0x90001 : Wire::Loopback + 1, seats,
                                options.Patience);
    Player& partner = table.Seat("Partner", Wire::Loopback + 2, seats);
    std::vector<Player*> hostile{
        &table.Seat("Neighbour", options.Apart ? Wire::Loopback + 0x60005 : Wire::Loopback + 3, seats)};
    for (int i = 1; i <= options.Crowd; ++i)
        hostile.push_back(
            &table.Seat(fmt::format("Crowd{}", i), Wire::Loopback + 0x10000 * std::uint32_t(i) + 5, seats));
    std::vector<Player*> fill;
    for (int i = 0; i < options.Fill; ++i) {
        // Of the first crowd's /24, or each of a /24 of its own.
        const std::uint32_t from =
            options.FillBeside ? Wire::Loopback + 0x10000 + 0x10 + std::uint32_t(i) : PasserAddress(i + 1, 1);
        fill.push_back(&table.Add(fmt::format("Fill{}", i), from, seats, 10, false));
        if (i % 8 == 7 || i + 1 == options.Fill)
            table.Until([&] { return std::ranges::all_of(fill, &Player::Connected); }, 2s);
    }
    int serial = 0;
    const std::function<bool()> call = CallsOf(&partner, Clock::now(), serial);
    table.Until(call, 1s);
    const auto pauseAt = Clock::now();
    const Wire::Bytes bulky = BulkyCall();
    const double cost = double(Wire::Outbox::Cost(bulky.size()));
    const double perSecond = SharePerSecond(options.Share);
    int sent = 0;
    const auto push = [&] {
        const double since = std::chrono::duration<double>(Clock::now() - pauseAt).count();
        const int each = sent / int(hostile.size());
        if (each == 0 || double(each + 1) * cost <= perSecond * since) {
            for (Player* player : hostile)
                if (!player->Gone)
                    player->SayAll(bulky, 1);
            sent += int(hostile.size());
        }
        return call();
    };
    push();
    if (options.Beside > 0) {
        // One of the partner's /24 sends as the pause begins and hangs up, so that the partner's /24 has gone ones.
        std::vector<Player*> beside{&table.Add("Beside", Wire::Loopback + 4, seats, 10, false)};
        table.Until([&] { return push() || beside[0]->Connected; }, 2s, &reader);
        table.Join(*beside[0], seats);
        table.Until([&] { return push() || beside[0]->InRoom; }, 500ms, &reader);
        beside[0]->SayAll(bulky, options.Beside);
        beside[0]->Say(Wire::LeaveRoom{});
        HangUpOnceSent(table, beside, push, &reader);
    }
    // The fill, a few at a time into the free seats: each sends a little and hangs up, and its /24 then has nobody
    // here.
    const std::size_t free = std::size_t(seats) - 2 - hostile.size();
    for (std::size_t first = 0; first < fill.size(); first += free) {
        const std::span some(fill.begin() + std::ptrdiff_t(first), std::min(free, fill.size() - first));
        for (Player* player : some)
            table.Join(*player, seats);
        table.Until([&] { return push() || std::ranges::all_of(some, &Player::InRoom); }, 500ms, &reader);
        for (Player* player : some) {
            player->SayAll(bulky, options.Filling);
            player->Say(Wire::LeaveRoom{});
        }
        HangUpOnceSent(table, some, push, &reader);
    }
    if (options.Burst > 0) {
        // The partner's result, all at once, a while into the pause.
        table.Until(push, pauseAt + std::chrono::milliseconds(options.PushMs) - Clock::now(), &reader);
        partner.SayAll(bulky, options.Burst);
    }
    table.Until(push, pauseAt + std::chrono::milliseconds(options.PauseMs) - Clock::now(), &reader);
    table.Until(call, 2s);
    // The last calls reach the reader.
    table.For(300ms);
    fmt::print("reader: {}; {} of {} calls of its partner, {} out of order; the hostile sent {} bulky calls\n",
               reader.Outcome(pauseAt), reader.Calls, serial, reader.OutOfOrder, sent);
    PrintOutcomes({&partner}, pauseAt);
    PrintOutcomes({hostile.begin(), hostile.end()}, pauseAt);
    return 0;
}

/// A room of three, or with `seats` 2 of two: an honest reader on a line `delay-ms` long each way, who reads
/// throughout, in a room of three its honest partner who calls every 100 ms, and a hostile player of another /24 who,
/// for `seconds`, sends the reader a small call every `trickle-ms`, oftener than a round trip of the reader's line, so
/// that it always holds something for the reader; and then `filling` bulky calls at once.
int Trickle(const Options& options, Wire::Address relay) {
    UdpForwarder line(relay.Port);
    line.Delay(std::chrono::milliseconds(options.DelayMs));
    const int seats = options.Seats > 2 ? 3 : 2;
    Table table(relay);
    Player& reader =
        table.Seat("Reader", Wire::Loopback + 1, seats, options.Patience, Wire::Address{Wire::Loopback, line.Port()});
    Player* partner = seats > 2 ? &table.Seat("Partner", Wire::Loopback + 2, seats) : nullptr;
    Player& hostile = table.Seat("Hostile", Wire::Loopback + 0x10005, seats);
    const auto start = Clock::now();
    int serial = 0;
    const std::function<bool()> call = CallsOf(partner, start, serial);
    const Wire::Bytes smallest = Wire::Encode(Wire::ToRelay(Wire::Call{{0, 1}, "A", {}}));
    auto next = start;
    table.Until(
        [&] {
            if (Clock::now() >= next) {
                hostile.SayAll(smallest, 1);
                next += std::chrono::milliseconds(options.TrickleMs);
            }
            return call();
        },
        std::chrono::seconds(options.Seconds));
    const auto burstAt = Clock::now();
    hostile.SayAll(BulkyCall(), options.Filling);
    table.Until(call, 3s);
    // The last calls reach the reader.
    table.For(300ms);
    fmt::print("reader: {}; {} of {} calls of its partner, {} out of order\n", reader.Outcome(burstAt), reader.Calls,
               serial, reader.OutOfOrder);
    if (partner)
        PrintOutcomes({partner}, burstAt);
    PrintOutcomes({&hostile}, burstAt);
    return 0;
}

/// A match of two who call each other every 100 ms, one of them over a line that is cut one way for `pause-ms` in the
/// midst of it: from it with `cut-to`, else towards it; both ways with `hang-up`. Then, after two seconds, the other
/// way.
int Cut(const Options& options, Wire::Address relay) {
    UdpForwarder line(relay.Port);
    line.Delay(std::chrono::milliseconds(options.DelayMs));
    Table table(relay);
    Player& cut =
        table.Seat("Cut", Wire::Loopback + 1, 2, options.Patience, Wire::Address{Wire::Loopback, line.Port()});
    Player& partner = table.Seat("Partner", Wire::Loopback + 0x10005, 2);
    const auto start = Clock::now();
    int cutSerial = 0, partnerSerial = 0;
    const std::function<bool()> partnerCalls = CallsOf(&partner, start, partnerSerial);
    const std::function<bool()> cutCalls = CallsOf(&cut, start, cutSerial);
    const auto calls = [&] { return partnerCalls() || cutCalls(); };
    using Way = UdpForwarder::Way;
    const Way first = options.HangUp ? Way::Both : options.CutTo ? Way::ToTarget : Way::FromTarget;
    const Way second = first == Way::ToTarget ? Way::FromTarget : Way::ToTarget;
    const auto length = std::chrono::milliseconds(options.PauseMs);
    table.Until(calls, 2s);
    const auto cutAt = Clock::now();
    line.CutFor(first, length);
    table.Until(calls, length + 2s);
    line.CutFor(second, length);
    table.Until(calls, length + 2s);
    // The last calls come.
    table.For(1s);
    fmt::print("cut: {}; {} of {} calls of its partner, {} out of order\n", cut.Outcome(cutAt), cut.Calls,
               partnerSerial, cut.OutOfOrder);
    fmt::print("partner: {}; {} of {} calls of the cut one, {} out of order\n", partner.Outcome(cutAt), partner.Calls,
               cutSerial, partner.OutOfOrder);
    return 0;
}

/// A reader who reads throughout over a line `delay-ms` long each way, with `patience`, in a room of two with a hostile
/// player who keeps `filling` bulky calls on their way to it, never more: what the relay holds for the reader stays
/// within its share, so the hostile player is never beyond anything, and the reader frees it as fast as the line and
/// the relay let it. With `loss`, that share of what the reader sends is lost on its way, evenly spread, and with
/// `loss-to-it` as much of what it is sent; the reader
/// first pauses for `pause-ms` (0 by default), and the hostile player sends `second` more at `push-ms`.
int Brimming(const Options& options, Wire::Address relay) {
    // Evenly spread: the nth datagram each way is lost where n times the share passes a whole number.
    const auto lost = [&options](std::atomic<int>& passed) {
        const int count = passed++;
        return (count + 1) * options.Loss / 100 != count * options.Loss / 100;
    };
    std::atomic<int> sent{0}, received{0};
    UdpForwarder line(
        relay.Port, [&](std::span<const std::uint8_t>) { return lost(sent); }, true,
        [&](std::vector<std::uint8_t>& datagram, bool fromCaller) {
            // One that fails its checksum is lost to the reader.
            if (!fromCaller && options.LossToIt && !datagram.empty() && lost(received))
                datagram.back() ^= 0xFF;
        });
    line.Delay(std::chrono::milliseconds(options.DelayMs));
    Table table(relay);
    Player& reader =
        table.Seat("Reader", Wire::Loopback + 1, 2, options.Patience, Wire::Address{Wire::Loopback, line.Port()});
    Player& hostile = table.Seat("Hostile", Wire::Loopback + 0x10005, 2);
    table.Until([&] { return reader.Messages > 1; }, 2s);
    const long before = reader.Messages;
    const auto start = Clock::now();
    const Wire::Bytes bulky = BulkyCall();
    long calls = 0;
    bool pushed = false;
    const auto keepFull = [&] {
        for (; !hostile.Gone && calls - (reader.Messages - before) < options.Filling; ++calls)
            hostile.SayAll(bulky, 1);
        if (options.Second > 0 && !pushed && Clock::now() >= start + std::chrono::milliseconds(options.PushMs)) {
            pushed = true;
            hostile.SayAll(bulky, options.Second);
            calls += options.Second;
        }
        return reader.Gone;
    };
    table.Until(keepFull, std::chrono::milliseconds(options.PauseMs), &reader);
    table.Until(keepFull, start + std::chrono::seconds(options.Seconds) - Clock::now());
    const double seconds = std::chrono::duration<double>((reader.Gone ? reader.GoneAt : Clock::now()) - start).count();
    fmt::print("reader: {}; took {} of {} bulky calls in {:.2f} s, {:.1f} KB/s\n", reader.Outcome(start),
               reader.Messages - before, calls, seconds, double(reader.Received) / 1000 / seconds);
    PrintOutcomes({&hostile}, start);
    return 0;
}

/// A room of eight: an honest reader who pauses, its honest partner who calls every 100 ms, and `crowd` hostile players
/// of one /24 who each call as the partner does, every `trickle-ms`. Just as the pause begins, and before the partner's
/// next call, `passers` players of /24s of their own each join the room and leave it at once, the first of them with
/// `filling` bulky calls between, and hang up: what the room is told of them is held for the reader, so their /24s are
/// the first to hold anything for it, and all later ones, the partner's among them, count as one crowd.
int Firsts(const Options& options, Wire::Address relay) {
    Table table(relay);
    Player& reader = table.Seat("Reader", Wire::Loopback + 1, Wire::MaxRoomSize, options.Patience);
    std::vector<Player*> passers;
    for (int i = 0; i < options.Passers; ++i)
        passers.push_back(&table.Add(fmt::format("First{}", i), PasserAddress(i + 1, 1), Wire::MaxRoomSize, 10, false));
    table.Until([&] { return std::ranges::all_of(passers, &Player::Connected); }, 2s);
    // With `early`, all but the one who fills pass through once before anyone else comes, so that they are the first
    // to have sent the reader anything.
    const auto passThrough = [&](std::size_t i) {
        passers[i]->InRoom = false;
        passers[i]->Say(Wire::JoinRandom{1, {{"a", 7}}, Wire::MaxRoomSize});
        passers[i]->Say(Wire::LeaveRoom{});
        passers[i]->Socket->Flush();
        table.Until([&] { return passers[i]->InRoom; }, 20ms);
    };
    for (std::size_t i = 1; options.Early && i < passers.size(); ++i)
        passThrough(i);
    table.For(100ms);
    Player& partner = table.Seat("Partner", Wire::Loopback + 2, Wire::MaxRoomSize);
    std::vector<Player*> crowd;
    for (int i = 0; i < options.Crowd; ++i)
        crowd.push_back(
            &table.Seat(fmt::format("Crowd{}", i), Wire::Loopback + 0x90000 + 5 + std::uint32_t(i), Wire::MaxRoomSize));
    const auto start = Clock::now();
    int serial = 0;
    const std::function<bool()> call = CallsOf(&partner, start, serial);
    // Just after a call of the partner's that the reader has read.
    table.Until(call, 1030ms);
    const auto pauseAt = Clock::now();
    table.Until(call, 5ms, &reader);
    const Wire::Bytes bulky = BulkyCall();
    // One at a time, as the relay takes one message of each player in turn; the one who fills holds the free seat
    // until the relay has all its calls, so it comes last.
    for (std::size_t i = passers.size(); i-- > 0;) {
        passers[i]->Say(Wire::JoinRandom{1, {{"a", 7}}, Wire::MaxRoomSize});
        if (i == 0)
            passers[i]->SayAll(bulky, options.Filling);
        passers[i]->Say(Wire::LeaveRoom{});
        passers[i]->Socket->Flush();
        table.Until([&] { return passers[i]->InRoom; }, 20ms, &reader);
    }
    std::vector<int> paced(crowd.size());
    const auto paceFrom = pauseAt + 80ms;
    const auto pace = [&] {
        for (std::size_t i = 0; i < crowd.size(); ++i)
            if (!crowd[i]->Gone && Clock::now() >= paceFrom + paced[i] * std::chrono::milliseconds(options.TrickleMs))
                crowd[i]->Say(Wire::Call{{0, 1}, "Pace", {++paced[i]}});
        return call();
    };
    HangUpOnceSent(table, passers, pace, &reader);
    table.Until(pace, pauseAt + std::chrono::milliseconds(options.PauseMs) - Clock::now(), &reader);
    table.Until(call, 2s);
    table.For(300ms);
    fmt::print("reader: {}; {} of {} calls of its partner, {} out of order\n", reader.Outcome(pauseAt), reader.Calls,
               serial, reader.OutOfOrder);
    PrintOutcomes({&partner}, pauseAt);
    PrintOutcomes({crowd.begin(), crowd.end()}, pauseAt);
    fmt::print("{} of {} passers joined the room\n", std::ranges::count_if(passers, &Player::InRoom), passers.size());
    return 0;
}

/// A room of eight: an honest reader who pauses and its honest partner who calls every 100 ms. Every `trickle-ms`
/// while it pauses, the next six of `passers` players join the room, each sends `filling` bulky calls, leaves it and
/// hangs up. Passer i is of the (i mod `networks`)th /24, so each /24 sends at `networks` sixths of a group's pace,
/// and the present players of any /24 hold little at any time.
int Returning(const Options& options, Wire::Address relay) {
    UdpForwarder line(relay.Port);
    line.Delay(std::chrono::milliseconds(options.Reading ? options.DelayMs : 0));
    Table table(relay);
    Player& reader = table.Seat("Reader", Wire::Loopback + 1, Wire::MaxRoomSize, options.Patience,
                                Wire::Address{Wire::Loopback, line.Port()});
    // One who reads throughout, over its line, is never left out of the polls.
    const Player* paused = options.Reading ? nullptr : &reader;
    Player& partner = table.Seat("Partner", Wire::Loopback + 2, Wire::MaxRoomSize);
    const int networks = std::max(options.Networks, 1);
    std::vector<Player*> passers;
    for (int i = 0; i < options.Passers; ++i) {
        const auto network = std::uint32_t(i % networks), index = std::uint32_t(i / networks);
        passers.push_back(&table.Add(fmt::format("Passer{}", i), Wire::Loopback + 0x10000 * (1 + network) + 4 + index,
                                     Wire::MaxRoomSize, 10, false));
        if (i % 8 == 7 || i + 1 == options.Passers)
            table.Until([&] { return std::ranges::all_of(passers, &Player::Connected); }, 2s);
    }
    std::erase_if(passers, &Player::Gone);
    int serial = 0;
    const std::function<bool()> call = CallsOf(&partner, Clock::now(), serial);
    table.Until(call, 1s);
    const auto pauseAt = Clock::now();
    const auto resumeAt = pauseAt + std::chrono::milliseconds(options.PauseMs);
    const Wire::Bytes bulky = BulkyCall();
    const std::size_t free = Wire::MaxRoomSize - 2;
    int passed = 0, refused = 0;
    for (std::size_t first = 0; first < passers.size() && Clock::now() < resumeAt && !reader.Gone; first += free) {
        const auto next = pauseAt + std::chrono::milliseconds(options.TrickleMs) * int(first / free);
        table.Until(call, next - Clock::now(), paused);
        const std::span group(passers.begin() + std::ptrdiff_t(first),
                              std::min<std::size_t>(free, passers.size() - first));
        for (Player* passer : group)
            table.Join(*passer, Wire::MaxRoomSize);
        table.Until([&] { return call() || std::ranges::all_of(group, &Player::InRoom); }, 500ms, paused);
        for (Player* passer : group) {
            if (!passer->InRoom)
                continue;
            ++passed;
            passer->SayAll(bulky, options.Filling);
            passer->Say(Wire::LeaveRoom{});
            passer->Socket->Flush();
        }
        HangUpOnceSent(table, group, call, paused);
        refused += int(std::ranges::count_if(group, &Player::Gone));
    }
    const long before = reader.Received, messages = reader.Messages;
    table.Until(call, resumeAt - Clock::now(), paused);
    table.Until(call, 2s);
    // Over a long line, until the last call has come.
    table.Until([&] { return reader.Gone || reader.Calls >= serial; }, options.Reading ? 60s : 300ms);
    // All that came once it read again, as the relay counts it while it holds it.
    const long held = reader.Received - before + long(Wire::Outbox::MessageOverhead) * (reader.Messages - messages);
    fmt::print("{} passed by from {} /24s, {} of them let go; the reader was sent {} bytes of messages after its "
               "pause, {} messages that cost {} bytes to hold\n",
               passed, networks, refused, reader.Received - before, reader.Messages - messages, held);
    fmt::print("reader: {}; {} of {} calls of its partner, {} out of order\n", reader.Outcome(pauseAt), reader.Calls,
               serial, reader.OutOfOrder);
    PrintOutcomes({&partner}, pauseAt);
    return 0;
}

/// `passers` rooms of `seats` players, the one from `from(i)` for each i: the first of each room creates it and the
/// others join it once it is there, `batch` players at a time.
std::vector<std::unique_ptr<Player>> SeatCrowd(Table& table, Wire::Address relay, const Options& options, int batch,
                                               const std::function<std::uint32_t(int)>& from) {
    const std::string version = fmt::format("room-attacks-{}", getpid());
    const auto seats = std::size_t(options.Seats);
    std::vector<std::unique_ptr<Player>> crowd;
    const auto pollAll = [&] {
        for (const auto& one : crowd)
            one->Poll();
    };
    for (int i = 0; i < options.Seats * options.Passers; ++i) {
        const Wire::Properties where{{"crowd", i / options.Seats}};
        crowd.push_back(std::make_unique<Player>(fmt::format("Crowd{}", i), relay, from(i), [=](Player& in) {
            in.Say(Wire::Hello{version, in.Name, 10});
            if (i % options.Seats == 0)
                in.Say(Wire::CreateRoom{1, {options.Seats, where, {"crowd"}}});
        }));
        if (i % batch != batch - 1 && i + 1 != options.Seats * options.Passers)
            continue;
        const std::size_t first = crowd.size() - std::size_t(i % batch + 1);
        // The others join once the rooms are there.
        table.Until(
            [&] {
                pollAll();
                for (std::size_t one = first; one < crowd.size(); ++one)
                    if (one % seats == 0 ? !crowd[one]->InRoom && !crowd[one]->Gone : !crowd[one]->Connected)
                        return false;
                return true;
            },
            3s);
        for (std::size_t one = first; one < crowd.size(); ++one)
            if (one % seats != 0)
                crowd[one]->Say(Wire::JoinRandom{1, {{"crowd", int(one / seats)}}, options.Seats});
        table.Until(
            [&] {
                pollAll();
                return std::ranges::all_of(crowd, [](const auto& one) { return one->InRoom || one->Gone; });
            },
            3s);
    }
    return crowd;
}

/// Polls everyone of the crowd, or of each room of `seats` only the first, or only the others.
void PollCrowd(const std::vector<std::unique_ptr<Player>>& crowd, std::size_t seats, bool everyone, bool firsts) {
    for (std::size_t i = 0; i < crowd.size(); ++i)
        if (everyone || (i % seats == 0) == firsts)
            crowd[i]->Poll();
}

long InRooms(const std::vector<std::unique_ptr<Player>>& crowd) {
    return long(std::ranges::count_if(crowd, [](const auto& one) { return one->InRoom && !one->Gone; }));
}

/// The partner's calls, one every 100 ms from now, once a second of them has gone while the whole crowd reads.
std::function<bool()> StartCalling(Table& table, Player& partner, int& serial,
                                   const std::vector<std::unique_ptr<Player>>& crowd) {
    std::function<bool()> call = CallsOf(&partner, Clock::now(), serial);
    table.Until(
        [&] {
            PollCrowd(crowd, 1, true, true);
            return call();
        },
        1s);
    return call;
}

} // namespace

/// A reader who pauses, filled meanwhile within its share by one of a /24 of its own who paces its bulky calls at
/// `share` percent of what a share in a pause allows, beside its partner who calls every 100 ms. `push-ms` into the
/// pause, in each of `passers` rooms of `seats` of /24s of their own, one begins to keep `filling` bulky calls on their
/// way to the others or held for them, who read all they are sent every 800 ms from then on, as on a long line, or
/// with `crowd-pauses` pause too while it sends them `filling` in all: together they hold more than all accounts may,
/// so that the share falls below what the reader holds.
int Shrunk(const Options& options, Wire::Address relay) {
    Table table(relay);
    Player& reader = table.Seat("Reader", Wire::Loopback + 1, 3, options.Patience);
    Player& partner = table.Seat("Partner", Wire::Loopback + 2, 3);
    Player& filler = table.Seat("Filler", Wire::Loopback + 0x60005, 3);
    // Rooms of `seats`: a sender first, and its readers after it; eight players to a /24, or a room to a /24.
    const auto seats = std::size_t(options.Seats);
    const int perNetwork = options.CrowdApart ? options.Seats : 8;
    const std::vector<std::unique_ptr<Player>> crowd = SeatCrowd(table, relay, options, 2 * options.Seats, [&](int i) {
        const auto network = std::uint32_t(i / perNetwork);
        return Wire::Loopback + 0x10000 * (100 + network / 256) + 0x100 * (network % 256) + 4 + std::uint32_t(i % 8);
    });
    // The first of each room sends.
    const auto pollAll = [&](bool readers) { PollCrowd(crowd, seats, readers, true); };
    const auto inRooms = InRooms(crowd);
    int serial = 0;
    const std::function<bool()> call = StartCalling(table, partner, serial, crowd);
    const auto pauseAt = Clock::now();
    const Wire::Bytes bulky = BulkyCall();
    const double cost = double(Wire::Outbox::Cost(bulky.size()));
    const double perSecond = SharePerSecond(options.Share);
    int sent = 0;
    bool filled = false;
    auto nextRead = Clock::now();
    std::vector<long> filling(crowd.size() / seats);
    for (std::size_t i = 0; i < filling.size(); ++i)
        filling[i] = options.CrowdPauses ? 0 : crowd[seats * i + 1]->Messages;
    const auto push = [&] {
        const double since = std::chrono::duration<double>(Clock::now() - pauseAt).count();
        if (!options.NoFiller && !filler.Gone && (sent == 0 || double(sent + 1) * cost <= perSecond * since)) {
            filler.SayAll(bulky, 1);
            ++sent;
        }
        if (Clock::now() >= pauseAt + std::chrono::milliseconds(options.PushMs)) {
            if (!std::exchange(filled, true))
                nextRead = Clock::now() + 800ms;
            // Each sender keeps `filling` of its calls on their way to its reader, or held for it; or, where the
            // readers pause too, sends it `filling` in all, evenly until 1.5 s before the reader's pause ends.
            const double spread = double(options.PauseMs - options.PushMs - 1500);
            const double along = std::chrono::duration<double, std::milli>(Clock::now() - pauseAt -
                                                                           std::chrono::milliseconds(options.PushMs))
                                     .count() /
                                 std::max(spread, 1.0);
            for (std::size_t i = 0; i < crowd.size(); i += seats) {
                const long due = options.CrowdPauses
                                     ? long(double(options.Filling) * std::min(along, 1.0)) - filling[i / seats]
                                     : options.Filling - (filling[i / seats] - crowd[i + 1]->Messages);
                if (!crowd[i]->Gone && due > 0) {
                    crowd[i]->SayAll(bulky, int(due));
                    filling[i / seats] += due;
                }
            }
            if (options.CrowdPauses)
                for (long& sent : filling)
                    sent = std::max(sent, 0L);
        }
        const bool read = !filled || (!options.CrowdPauses && Clock::now() >= nextRead);
        pollAll(read);
        if (read)
            nextRead = Clock::now() + 800ms;
        return call();
    };
    table.Until(push, pauseAt + std::chrono::milliseconds(options.PauseMs) - Clock::now(), &reader);
    table.Until(
        [&] {
            pollAll(true);
            return call();
        },
        2s);
    table.For(300ms);
    fmt::print("reader: {}; {} of {} calls of its partner, {} out of order; the filler sent {} bulky calls\n",
               reader.Outcome(pauseAt), reader.Calls, serial, reader.OutOfOrder, sent);
    if (partner.FirstLeft)
        fmt::print("the partner heard the reader leave {:.2f} s after the pause began\n",
                   std::chrono::duration<double>(*partner.FirstLeft - pauseAt).count());
    PrintOutcomes({&partner, &filler}, pauseAt);
    std::map<std::pair<int, int>, int> gone;
    for (std::size_t i = 0; i < crowd.size(); ++i)
        if (crowd[i]->Gone)
            ++gone[{int(i % seats != 0), int(crowd[i]->GoneFor)}];
    fmt::print("crowd: {} of {} in rooms; let go:", inRooms, crowd.size());
    for (const auto& [which, count] : gone)
        fmt::print(" {} {} for {}", count, which.first ? "readers" : "senders", which.second);
    fmt::print("\n");
    return 0;
}

/// A reader who pauses beside its partner who calls every 100 ms, as a game does, and `passers` rooms of `seats`, each
/// of one reader and senders of /24s of their own. `push-ms` into the pause each sender sends its reader `filling`
/// bulky calls at once, and the crowd's readers pause to the end: together they hold more than all accounts may, and
/// the part of it for each /24 is less than the partner's calls come to in a long pause.
int Apart(const Options& options, Wire::Address relay) {
    Table table(relay);
    Player& reader = table.Seat("Reader", Wire::Loopback + 1, 2, options.Patience);
    Player& partner = table.Seat("Partner", Wire::Loopback + 2, 2);
    const auto seats = std::size_t(options.Seats);
    const std::vector<std::unique_ptr<Player>> crowd = SeatCrowd(table, relay, options, 4 * options.Seats, [](int i) {
        const auto network = std::uint32_t(i);
        return Wire::Loopback + 0x10000 * (100 + network / 256) + 0x100 * (network % 256) + 4;
    });
    // The first of each room reads.
    const auto isReader = [&](std::size_t i) { return i % seats == 0; };
    const auto pollAll = [&](bool readers) { PollCrowd(crowd, seats, readers, false); };
    const auto inRooms = InRooms(crowd);
    int serial = 0;
    const std::function<bool()> call = StartCalling(table, partner, serial, crowd);
    const auto pauseAt = Clock::now();
    const Wire::Bytes bulky = BulkyCall();
    // The rooms send in `waves`, one after another, so that each wave's /24s come while fewer hold anything.
    const std::size_t rooms = crowd.size() / seats,
                      perWave = (rooms + std::size_t(options.Waves) - 1) / std::size_t(options.Waves);
    std::size_t sentRooms = 0;
    table.Until(
        [&] {
            const auto since = Clock::now() - pauseAt - std::chrono::milliseconds(options.PushMs);
            const std::size_t due =
                since < 0ms
                    ? 0
                    : std::min(rooms, perWave * std::size_t(since / std::chrono::milliseconds(options.WaveMs) + 1));
            for (; sentRooms < due; ++sentRooms)
                for (std::size_t i = sentRooms * seats + 1; i < (sentRooms + 1) * seats; ++i)
                    if (!crowd[i]->Gone)
                        crowd[i]->SayAll(bulky, options.Filling);
            // Only the last few waves' senders, whose calls are still on their way, are polled.
            if (sentRooms == 0)
                pollAll(true);
            for (std::size_t i = sentRooms > 4 * perWave ? (sentRooms - 4 * perWave) * seats : 0; i < sentRooms * seats;
                 ++i)
                if (!isReader(i))
                    crowd[i]->Poll();
            return call();
        },
        pauseAt + std::chrono::milliseconds(options.PauseMs) - Clock::now(), &reader);
    table.Until(
        [&] {
            pollAll(true);
            return call();
        },
        3s);
    table.For(300ms);
    fmt::print("reader: {}; {} of {} calls of its partner, {} out of order\n", reader.Outcome(pauseAt), reader.Calls,
               serial, reader.OutOfOrder);
    PrintOutcomes({&partner}, pauseAt);
    std::map<std::pair<int, int>, int> gone;
    for (std::size_t i = 0; i < crowd.size(); ++i)
        if (crowd[i]->Gone)
            ++gone[{int(isReader(i)), int(crowd[i]->GoneFor)}];
    long bulkyRead = 0;
    for (std::size_t i = 0; i < crowd.size(); i += seats)
        bulkyRead += crowd[i]->Received;
    fmt::print("crowd: {} of {} in rooms, its readers read {:.1f} MB; let go:", inRooms, crowd.size(),
               double(bulkyRead) / 1e6);
    for (const auto& [which, count] : gone)
        fmt::print(" {} {} for {}", count, which.first ? "readers" : "senders", which.second);
    fmt::print("\n");
    return 0;
}

/// `passers` rooms of two, each of a partner who reads and calls every 100 ms, as a game does, and a reader who asks
/// for `patience` and then falls silent, each of a /24 of its own, for `seconds`: what the silent ones hold comes to
/// more than all accounts may once they hold near their shares.
int Silents(const Options& options, Wire::Address relay) {
    Table table(relay);
    const std::string version = fmt::format("room-attacks-{}", getpid());
    std::vector<std::unique_ptr<Player>> players;
    const auto at = [](int i) {
        const auto network = std::uint32_t(i);
        return Wire::Loopback + 0x10000 * (100 + network / 256) + 0x100 * (network % 256) + 4;
    };
    const auto pollAll = [&](bool silent) {
        for (std::size_t i = 0; i < players.size(); ++i)
            if (silent || i % 2 == 0)
                players[i]->Poll();
    };
    for (int i = 0; i < 2 * options.Passers; ++i) {
        const Wire::Properties where{{"pair", i / 2}};
        const int patience = i % 2 == 0 ? 10 : options.Patience;
        players.push_back(std::make_unique<Player>(fmt::format("Pair{}", i), relay, at(i), [=](Player& in) {
            in.Say(Wire::Hello{version, in.Name, patience});
            in.Say(i % 2 == 0 ? Wire::ToRelay(Wire::CreateRoom{1, {2, where, {"pair"}}})
                              : Wire::ToRelay(Wire::JoinRandom{1, where, 2}));
        }));
        if (i % 64 == 63 || i + 1 == 2 * options.Passers)
            table.Until(
                [&] {
                    pollAll(true);
                    return std::ranges::all_of(players, [](const auto& one) { return one->InRoom || one->Gone; });
                },
                3s);
    }
    const auto inRooms = std::ranges::count_if(players, [](const auto& one) { return one->InRoom && !one->Gone; });
    const auto silentAt = Clock::now();
    std::vector<int> serials(players.size() / 2);
    std::vector<std::function<bool()>> calls;
    for (std::size_t i = 0; i < serials.size(); ++i)
        calls.push_back(CallsOf(players[2 * i].get(), silentAt, serials[i]));
    table.Until(
        [&] {
            for (const auto& call : calls)
                call();
            pollAll(false);
            return false;
        },
        std::chrono::seconds(options.Seconds));
    std::map<std::pair<int, int>, int> gone;
    for (std::size_t i = 0; i < players.size(); ++i)
        if (players[i]->Gone)
            ++gone[{int(i % 2), int(players[i]->GoneFor)}];
    std::vector<double> partnersGone;
    for (std::size_t i = 0; i < players.size(); i += 2)
        if (players[i]->Gone)
            partnersGone.push_back(std::chrono::duration<double>(players[i]->GoneAt - silentAt).count());
    std::ranges::sort(partnersGone);
    if (!partnersGone.empty())
        fmt::print("partners let go from {:.2f} s to {:.2f} s after their readers fell silent, median {:.2f} s\n",
                   partnersGone.front(), partnersGone.back(), partnersGone[partnersGone.size() / 2]);
    fmt::print("{} of {} in rooms; let go:", inRooms, players.size());
    for (const auto& [which, count] : gone)
        fmt::print(" {} {} for {}", count, which.first ? "silent ones" : "partners", which.second);
    fmt::print("\n");
    return 0;
}

int main(int argc, char** argv) {
    Options options;
    CLI::App app("Hostile players in honest players' rooms, on a relay on loopback.", "room-attacks");
    app.add_option("--port", options.Port, "The relay's port")->check(CLI::Range(1, 65535));
    app.add_option(
           "--attack", options.Attack,
           "room: three fill a pausing reader's room of eight; gone: the same, and the first hangs up; pair: "
           "two, one after the other, in a room of two; silent: one falls silent beside a partner who calls; "
           "comers: players who join a room of the longest names and hang up; outweigh: several fill a reader who "
           "pauses "
           "nearly 10 s, each with less than its partner sent meanwhile; taking-turns: the same in a room of two, "
           "the hostile players joining and leaving it in turn before the partner joins; all-at-once: several "
           "fill a pausing reader at once beside its partner; partner-leaves: the partner hangs up while one "
           "fills the pausing reader, and another sends a little after; resting: a reader of all the patience there is "
           "pauses nearly 10 s again and again, reading once between, beside a partner who calls; passers-by: many "
           "join a pausing reader's room in turn, each sends a little and leaves; sinks: many fill themselves with "
           "the smallest echoed calls and read nothing; neighbour: one of a partner's /24 sends a pausing reader "
           "just less than its own allowance; trickle: one keeps something of its own held for a reader on a long "
           "line, "
           "and then sends it a burst; firsts: seven of /24s of their own pass through a pausing reader's room as its "
           "pause "
           "begins, one of them filling it, so that its partner counts with a crowd that calls a little slower; "
           "in-turn: "
           "hostile players of /24s of their own each send a pausing reader a small call as its pause begins, and then "
           "one after another fill it, and with --hang-up hang up; with --reading the reader reads throughout over a "
           "line "
           "--delay-ms long, and the first fills it before the others send their small calls; echoed: one fills a "
           "pausing reader and hangs up, "
           "another fills it more, and the reader calls its room, echoed to itself, as soon as it reads again; "
           "brimming: a reader who reads throughout over a line --delay-ms long, beside one who keeps --filling bulky "
           "calls on their way to it, within its share; cut: a match of two in which one's line is cut one way for "
           "--pause-ms, and then the other way; shrunk: a pausing reader beside its partner who calls, and a filler "
           "within its share unless "
           "--no-filler, beside --passers rooms of --seats in each of which one sends the others bulky calls from "
           "--push-ms into the pause, who read every 800 ms or with --crowd-pauses pause too, so that all together "
           "hold more than all accounts may and the share falls; apart: a pausing reader beside its partner who calls, "
           "beside --passers rooms of --seats, each of a reader who pauses and senders of /24s of their own who each "
           "send it --filling bulky calls at once --push-ms into the pause, in --waves waves --wave-ms apart; "
           "silents: --passers rooms of a partner who calls and a reader who asks for --patience and falls silent, "
           "each "
           "of a /24 of its own, for --seconds")
        ->check(CLI::IsMember({"room",           "gone",        "pair",         "silent",    "comers",     "outweigh",
                               "partner-leaves", "all-at-once", "taking-turns", "resting",   "passers-by", "sinks",
                               "neighbour",      "trickle",     "firsts",       "returning", "in-turn",    "echoed",
                               "brimming",       "cut",         "shrunk",       "apart",     "silents"}));
    app.add_option("--keep", options.Keep,
                   "Seconds for which a keeper beside sinks, who is sent one call and then reads no more, is kept once "
                   "they have vanished");
    app.add_option(
           "--passers", options.Passers,
           "Hostile players of passers-by, or of sinks, or those of firsts who pass through, or the rooms of shrunk")
        ->check(CLI::Range(1, 4000));
    app.add_option("--seats", options.Seats, "Seats of the room of passers-by, or of each room of shrunk's crowd")
        ->check(CLI::Range(2, Wire::MaxRoomSize));
    app.add_option("--per-network", options.PerNetwork, "Passers-by from each /24")->check(CLI::Range(1, 64));
    app.add_option("--burst", options.Burst, "Bulky calls that the partner of passers-by sends once they have passed");
    app.add_option("--hostiles", options.Hostiles, "Hostile players of outweigh, or of resting with --pushing")
        ->check(CLI::Range(1, 6));
    app.add_option("--push-ms", options.PushMs, "When they send, in milliseconds into the pause, or into resting");
    app.add_option("--filling", options.Filling, "Calls of about 800 bytes of the first");
    app.add_option("--second", options.Second, "Calls of the second");
    app.add_option("--pushing", options.Pushing,
                   "Calls of the last, a second into the pause, or of each hostile player of resting");
    app.add_option("--pause-ms", options.PauseMs, "How long the reader pauses, or the silent one is silent");
    app.add_option("--patience", options.Patience, "The reader's patience, or the silent one's, in seconds")
        ->check(CLI::Range(1, Wire::MaxPatienceSeconds));
    app.add_option("--comers", options.Comers, "Comers at a time");
    app.add_option("--joins", options.Joins, "Joins of each comer before it hangs up")->check(CLI::Range(1, 16));
    app.add_option("--seconds", options.Seconds, "How long the comers come, or the reader rests");
    app.add_option("--reads", options.Reads, "Polls of the resting reader between its pauses");
    app.add_option("--share", options.Share, "Of the allowance that the neighbour sends, in percent")
        ->check(CLI::Range(1, 200));
    app.add_option("--crowd", options.Crowd,
                   "Hostile players of neighbour from other /24s, or of firsts from one /24; for echoed, 0 if the "
                   "reader's call is not echoed")
        ->check(CLI::Range(0, 5));
    app.add_flag("--hang-up", options.HangUp,
                 "The passers-by, or the players of in-turn, hang up once the relay has their calls");
    app.add_option("--delay-ms", options.DelayMs, "Of the reading reader's line, each way")->check(CLI::Range(0, 500));
    app.add_option("--trickle-ms", options.TrickleMs,
                   "How often trickle's hostile player calls, or each of the crowd of firsts")
        ->check(CLI::Range(1, 1000));
    app.add_option("--fill", options.Fill,
                   "Players of neighbour, each of a /24 of its own, who send --filling calls "
                   "into the pause and hang up")
        ->check(CLI::Range(0, 250));
    app.add_option("--networks", options.Networks, "The /24s of returning")->check(CLI::Range(1, 64));
    app.add_flag("--early", options.Early, "The passers of firsts also pass through before anyone else comes");
    app.add_flag("--reading", options.Reading,
                 "The reader of returning, in-turn or echoed reads throughout, over a line --delay-ms long");
    app.add_flag("--apart", options.Apart, "The neighbour is of a /24 of its own");
    app.add_option("--beside", options.Beside,
                   "Bulky calls of one of neighbour's partner's /24 who sends them as the pause begins and hangs up");
    app.add_flag("--partner", options.Partner, "The reader of echoed has an honest partner who calls every 100 ms");
    app.add_flag("--loss-to-it", options.LossToIt, "As much of what brimming's reader is sent is lost too");
    app.add_flag("--cut-to", options.CutTo, "Cut first cuts what the cut one sends, not what it is sent");
    app.add_option("--loss", options.Loss, "Of what brimming's reader sends, in percent, lost on its line")
        ->check(CLI::Range(0, 50));
    app.add_flag("--no-filler", options.NoFiller, "Shrunk's reader is sent only its partner's calls");
    app.add_flag("--crowd-pauses", options.CrowdPauses,
                 "The readers of shrunk's crowd pause from --push-ms to the end of the reader's pause, and their "
                 "senders send them --filling calls evenly until 1.5 s before it ends");
    app.add_option("--waves", options.Waves, "Of apart's rooms, which send one wave after another")
        ->check(CLI::Range(1, 4000));
    app.add_option("--wave-ms", options.WaveMs, "Between apart's waves")->check(CLI::Range(1, 10000));
    app.add_flag("--crowd-apart", options.CrowdApart, "Each room of shrunk's crowd is of a /24 of its own");
    app.add_flag("--fill-beside", options.FillBeside, "The neighbour's fill is of the /24 of the first of its crowd");
    if (const std::optional<int> exit = ParseCommandLine(app, argc, argv))
        return *exit;

    const Wire::Address relay{Wire::Loopback, options.Port};
    using Attack = int (*)(const Options&, Wire::Address);
    const std::map<std::string, Attack> attacks{{"pair", InARoomOfTwo},
                                                {"silent", BesideOneWhoFallsSilent},
                                                {"comers", Comers},
                                                {"outweigh", Outweigh},
                                                {"taking-turns", TakingTurns},
                                                {"all-at-once", AllAtOnce},
                                                {"resting", Resting},
                                                {"sinks", Sinks},
                                                {"passers-by", PassersBy},
                                                {"partner-leaves", PartnerLeaves},
                                                {"neighbour", Neighbour},
                                                {"trickle", Trickle},
                                                {"brimming", Brimming},
                                                {"cut", Cut},
                                                {"firsts", Firsts},
                                                {"returning", Returning},
                                                {"in-turn", InTurn},
                                                {"echoed", Echoed},
                                                {"shrunk", Shrunk},
                                                {"apart", Apart},
                                                {"silents", Silents}};
    if (const auto found = attacks.find(options.Attack); found != attacks.end())
        return found->second(options, relay);
    return InARoomOfEight(options, relay, options.Attack == "gone");
}
