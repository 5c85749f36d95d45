#include "Hostile.h"

#include "LoopbackSocket.h"

#include <enet/enet.h>
#include <fmt/format.h>
#include <sys/epoll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <bitset>
#include <deque>
#include <utility>

using namespace std::chrono_literals;
namespace Handshake = Wire::Handshake;

namespace {

using Clock = std::chrono::steady_clock;

constexpr long HeaderBytes = 28;
constexpr int AddressesPerWorker = 128;
/// Those who begin at once are spread out, so that more handshakes than the relay lets strangers have do not wait.
constexpr auto StartEvery = 2ms;
constexpr auto Rest = 1s;
constexpr auto AskAgain = 500ms;
constexpr auto GiveUpAsking = 5s;
/// The relay's own silence after which a player takes itself to be forgotten.
constexpr auto Forgotten = 15s;
constexpr auto ResendAfter = 200ms;
constexpr auto ActEvery = 10ms;
constexpr std::size_t MostTracked = 256;
constexpr std::size_t LongestDatagram = 1200;
constexpr std::size_t ReliableHeaderBytes = sizeof(ENetProtocolSendReliable);
/// A message that the relay never sent, for acknowledgements of nothing.
constexpr std::uint16_t NeverSent = 0x4321;
constexpr int TopRate = 190;
constexpr int Riders = 582;
constexpr int FillingCalls = 65;
/// Of the smallest echoed calls, as many as fill what the relay holds for one, within its burst.
constexpr int Crumbs = 380;
/// Of its own paced calls, how many may not have come back yet.
constexpr long PacedAhead = 64;
constexpr int AheadPerSecond = 2000;
constexpr int BeyondEach = 256;
constexpr auto StingyEvery = 900ms;
/// Longer than the relay's notice of a silence, with its round, after the second acknowledgement.
constexpr auto FlickerEvery = 1400ms;
/// After the relay has heard the first acknowledgement and sent the next oldest message again.
constexpr auto FlickerNext = 250ms;
constexpr int FanoutRoom = 8;
/// Of the smallest echoed calls in each pulse: within the relay's rate, on average, for a pulse a second.
constexpr int PulseCalls = 150;
/// More than the relay takes in one message, yet whole in one datagram of the agreed size.
constexpr std::size_t TooLargeBytes = 1380;
std::atomic<long> SlowHandshakeMs = 300;
std::atomic<long> CleanHoldMs = 2500;
std::atomic<long> BatchEveryMs = 200;
std::atomic<long> PacedPerSecond = TopRate;
std::atomic<long> PacedRoom = 2;
std::atomic<long> PacedChatter = 0;
std::atomic<long> ChatterCommands = 1;
std::atomic<bool> ChatterCopies = false;
std::atomic<bool> ChatterFlagged = false;
std::atomic<long> PulseEveryMs = 1000;
std::atomic<bool> FeignedPlain = false;
std::atomic<CleanEnd> CleanEnding = CleanEnd::Farewell;
std::atomic<bool> CleanAlone = false;
/// How often those who shake hands cleanly, each alone in its /24, echo their cookie while it is not taken up.
constexpr auto CleanAskAgain = 10ms;
/// Whether those who shake hands slowly echo their cookie as often while turned away, and begin anew at once once
/// welcomed.
std::atomic<bool> EagerChurn = false;

/// An acknowledgement of a message never sent that asks to be acknowledged itself, as a reliable command does.
Wire::Bytes FlaggedAcknowledgement(std::uint16_t sequence, std::uint16_t sentTime) {
    const ENetProtocolAcknowledge command{
        {int(ENET_PROTOCOL_COMMAND_ACKNOWLEDGE) | int(ENET_PROTOCOL_COMMAND_FLAG_ACKNOWLEDGE), 0, htons(sequence)},
        htons(sequence),
        htons(sentTime)};
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(&command);
    return Wire::Bytes(bytes, bytes + sizeof command);
}

std::string Version() {
    return fmt::format("hostile-{}", getpid());
}

Wire::Bytes Said(Wire::ToRelay message) {
    return Wire::Encode(std::move(message));
}

/// A call of eight texts of 32 characters of three bytes each, about 800 bytes, that comes back to its sender.
const Wire::Bytes& EchoedCall() {
    static const Wire::Bytes call = [] {
        std::string text;
        for (std::size_t count = 0; count < Wire::MaxTextCharacters; ++count)
            text += "\u20ac";
        return Said(Wire::Call{{0, 1}, "Bulky", Wire::Values(Wire::MaxValues, text), true});
    }();
    return call;
}

/// The smallest call that comes back to its sender.
const Wire::Bytes& EchoedCrumb() {
    static const Wire::Bytes call = Said(Wire::Call{{0, 1}, "c", {}, true});
    return call;
}

const Wire::Bytes& SmallCall() {
    static const Wire::Bytes call = Said(Wire::Call{{0, 1}, "AnimSetInteger", {1, 2}});
    return call;
}

} // namespace

class HostilePlayers::Worker {
public:
    Worker(Wire::Address relay, Tally& tally, std::uint32_t seed) : Relay(relay), Counts(tally), Chance(seed) {}
    ~Worker() {
        Thread = {};
        for (const int socket : Sockets)
            close(socket);
        if (Poller >= 0)
            close(Poller);
    }

    void AddAddress(std::uint32_t host) {
        Hosts.push_back(host);
        Sockets.push_back(BoundSocket(host));
        const int bytes = 1 << 20;
        setsockopt(Sockets.back(), SOL_SOCKET, SO_RCVBUF, &bytes, sizeof bytes);
    }

    void AddPlayer(int number, Conduct conduct, int perAddress) {
        Places.push_back({.Does = conduct,
                          .Number = number,
                          .Socket = int(Sockets.size() - 1),
                          .Index = std::uint16_t(number % perAddress),
                          .Until = Clock::now() + StartEvery * number});
    }

    void Start() {
        Poller = epoll_create1(EPOLL_CLOEXEC);
        for (int at = 0; at < int(Sockets.size()); ++at) {
            epoll_event event{.events = EPOLLIN, .data = {.u32 = std::uint32_t(at)}};
            epoll_ctl(Poller, EPOLL_CTL_ADD, Sockets[at], &event);
        }
        Thread = std::jthread([this](const std::stop_token& stop) { Run(stop); });
    }

    void Stop() {
        Thread = {};
        for (Place& place : Places)
            if (place.At == Stage::In)
                Send(place, Handshake::Written(place.Greeting, place.Id).Farewell().Sealed());
    }

private:
    enum class Stage { Resting, Asking, Echoed, Welcomed, In };

    struct Message {
        std::uint16_t Sequence = 0;
        Wire::Bytes Payload;
        Clock::time_point SentAt;
    };

    struct Place {
        Conduct Does;
        int Number = 0;
        int Socket = 0;
        std::uint16_t Index = 0; ///< Its own number for the connection.
        Stage At = Stage::Resting;
        Clock::time_point Until;     ///< When its stage moves on unless something comes first.
        std::uint32_t Id = 0;        ///< The connect id as it travels: its own at first, then the cookie.
        Wire::Bytes Admitted;        ///< The connect that shows its cookie.
        Handshake::Welcome Greeting; ///< What the relay said when it began the connection.
        std::uint16_t LastSentTime = 0;
        std::uint16_t Next = 1; ///< Its next reliable message.
        std::deque<Message> Unacknowledged;
        std::vector<Handshake::Heard> Owed;        ///< Acknowledgements it owes.
        std::optional<Handshake::Written> Pending; ///< Its messages for the next datagram.
        std::bitset<65536> Heard;                  ///< The relay's reliable messages it has had.
        bool Seated = false; ///< In a room, from which moment on it says what it says to the room.
        bool Paired = false;
        Clock::time_point InSince; ///< Or since it was seated, for what it says to the room.
        Clock::time_point LastHeard;
        Clock::time_point NextMove;
        Clock::time_point LastReadAck;
        Clock::time_point NextAct;
        long Moves = 0;         ///< Of what it sends, since it came in.
        long Read = 0;          ///< Messages it acknowledged one by one.
        long Echoed = 0;        ///< The last of its own paced calls that came back.
        long Chatter = 0;       ///< Datagrams of no message that it sent beside its paced calls.
        long Pulse = 0;         ///< The last pulse in which it sent.
        bool Flickered = false; ///< It has acknowledged the second message since it last came back.
    };

    void Run(const std::stop_token& stop) {
        std::array<epoll_event, 64> ready;
        std::uint8_t buffer[4096];
        while (!stop.stop_requested()) {
            const int count = epoll_wait(Poller, ready.data(), int(ready.size()), 1);
            for (int at = 0; at < count; ++at)
                for (ssize_t size;
                     (size = recv(Sockets[ready[at].data.u32], buffer, sizeof buffer, MSG_DONTWAIT)) >= 0;) {
                    Counts.ToThem += size + HeaderBytes;
                    Hear(int(ready[at].data.u32), {buffer, std::size_t(size)});
                }
            const Clock::time_point now = Clock::now();
            for (Place& place : Places)
                Step(place, now);
        }
    }

    Place* Find(int socket, std::uint16_t index) {
        for (Place& place : Places)
            if (place.Socket == socket && place.Index == index)
                return &place;
        return nullptr;
    }

    void Hear(int socket, Wire::ByteView datagram) {
        const Clock::time_point now = Clock::now();
        if (const auto retry = Handshake::ReadRetry(datagram)) {
            Place* place = Find(socket, retry->PeerIndex);
            if (!place || place->At != Stage::Asking || retry->EchoedId != place->Id)
                return;
            place->Id = retry->Cookie;
            place->Admitted = Handshake::Write(Handshake::Connect{place->Index, place->Id, Wire::Version});
            place->At = Stage::Echoed;
            place->Until = now + GiveUpAsking;
            place->NextMove = now + AskAgainFor(*place);
            Send(*place, place->Admitted);
            return;
        }
        const std::optional<std::uint16_t> index = Handshake::PeerIndexOf(datagram);
        Place* place = index ? Find(socket, *index) : nullptr;
        if (!place || place->At == Stage::Resting || place->At == Stage::Asking)
            return;
        if (place->At == Stage::Echoed) {
            if (const auto welcome = Handshake::ReadWelcome(datagram, place->Id))
                Welcomed(*place, *welcome, now);
            else if (Handshake::IsFarewell(datagram, place->Id))
                Begin(*place, now + Rest);
            return;
        }
        std::optional<DisconnectCause> farewell;
        const bool intact = Handshake::ReadDatagram(datagram, place->Id, [&](const Handshake::Heard& heard) {
            if (heard.SentTime != 0)
                place->LastSentTime = heard.SentTime;
            if (heard.Number == ENET_PROTOCOL_COMMAND_DISCONNECT)
                farewell = DisconnectCause(heard.Data);
            if (place->At != Stage::In)
                return;
            if (heard.Number == ENET_PROTOCOL_COMMAND_ACKNOWLEDGE)
                std::erase_if(place->Unacknowledged,
                              [&](const Message& message) { return message.Sequence == heard.Acknowledged; });
            if (heard.Acknowledge && heard.Number != ENET_PROTOCOL_COMMAND_VERIFY_CONNECT)
                place->Owed.push_back(heard);
            if (heard.Number == ENET_PROTOCOL_COMMAND_SEND_RELIABLE && heard.Channel == 0 &&
                !place->Heard.test(heard.Sequence)) {
                place->Heard.set(heard.Sequence);
                Understand(*place, heard.Payload);
            }
        });
        if (!intact)
            return;
        Flush(*place);
        place->LastHeard = now;
        if (farewell) {
            if (place->At == Stage::In) {
                ++Counts.LetGo[std::size_t(place->Does.Reads)];
                Counts.ReadersLetGo += place->Does.BreaksNoRule();
                Counts.ReadersLetGoAsSenders += place->Does.BreaksNoRule() && place->Does.Sends == Sending::Calls &&
                                                farewell == DisconnectCause::TooManyMessages;
            }
            Begin(*place, now + Rest);
        }
    }

    void Understand(Place& place, Wire::ByteView payload) {
        const std::optional<Wire::ToClient> message = Wire::DecodeToClient(payload);
        if (!message)
            return;
        if (const auto* failed = std::get_if<Wire::JoinFailed>(&*message))
            Say(place, Said(Wire::CreateRoom{failed->Ticket, {RoomSize(place), {{"a", RoomKey(place)}}, {"a"}}}));
        else if (std::holds_alternative<Wire::Joined>(*message) && !std::exchange(place.Seated, true))
            place.InSince = Clock::now();
        else if (const auto* call = std::get_if<Wire::Stamped<Wire::Call>>(&*message);
                 call && call->Body.Name == "n" && call->Body.Arguments.size() == 2 &&
                 call->Body.Arguments[1] == Wire::Value(place.Number))
            place.Echoed = std::max<long>(place.Echoed, std::get<int>(call->Body.Arguments[0]));
        else if (std::holds_alternative<Wire::PlayerEntered>(*message) && !std::exchange(place.Paired, true))
            ++Counts.Matched;
        else if (std::holds_alternative<Wire::PlayerLeft>(*message))
            place.Paired = false;
        else if (std::holds_alternative<Wire::Welcome>(*message) && place.Does.Shakes == Shaking::Slowly) {
            ++Counts.SlowWelcome;
            Send(place, Handshake::Written(place.Greeting, place.Id).Farewell().Sealed());
            Begin(place, Clock::now() + (EagerChurn ? 0ms : 100ms));
        }
    }

    void Welcomed(Place& place, const Handshake::Welcome& welcome, Clock::time_point now) {
        ++Counts.Welcomed;
        place.Greeting = welcome;
        place.LastSentTime = welcome.SentTime;
        place.At = Stage::Welcomed;
        place.LastHeard = now;
        if (place.Does.Shakes == Shaking::Slowly) {
            ++Counts.SlowBegun;
            place.Until = now + std::chrono::milliseconds(SlowHandshakeMs.load());
        }
        if (place.Does.Shakes == Shaking::Clean)
            place.Until = now + std::chrono::milliseconds(CleanHoldMs.load());
        if (place.Does.Shakes == Shaking::Finishes)
            Finish(place, now);
    }

    void Finish(Place& place, Clock::time_point now) {
        const Handshake::Welcome& welcome = place.Greeting;
        Handshake::Written last(welcome, place.Id);
        last.Acknowledge(0xFF, welcome.Sequence, welcome.SentTime);
        if (place.Does.Sends == Sending::OnHandshake) {
            static const Wire::Bytes smallest{1};
            // The first message never comes; the rest wait for it, as many as the agreed size of a datagram takes.
            for (std::uint16_t sequence = 2;
                 sequence < 2 + Riders && last.Size() + ReliableHeaderBytes + smallest.size() <= ENET_HOST_DEFAULT_MTU;
                 ++sequence)
                last.Reliable(sequence, smallest);
        }
        Send(place, last.Sealed());
        ++Counts.Finished;
        place.At = Stage::In;
        place.InSince = place.NextMove = now;
        place.Moves = 0;
        place.Echoed = 0;
        if (place.Does.Sends == Sending::OnHandshake)
            return;
        Say(place, Said(Wire::Hello{Version(), "Hostile", Wire::MaxPatienceSeconds}));
        if (place.Does.Sends == Sending::TooLarge) {
            Say(place, Wire::Bytes(TooLargeBytes, 0));
            return Flush(place);
        }
        if (place.Does.Sends != Sending::RoomRequests)
            Say(place, Said(Wire::JoinRandom{1, {{"a", RoomKey(place)}}, RoomSize(place)}));
        Flush(place);
    }

    static int RoomSize(const Place& place) {
        if (place.Does.Sends == Sending::Fanout)
            return FanoutRoom;
        return place.Does.Sends == Sending::Paced ? int(PacedRoom.load()) : 2;
    }
    /// Those who share a room ask for the same key; fanout rooms, and paced rooms of more than two, have keys of their
    /// own.
    static int RoomKey(const Place& place) {
        if (place.Does.Alone)
            return 3'000'000 + place.Number;
        if (place.Does.Sends == Sending::Fanout)
            return 1'000'000 + place.Number / FanoutRoom;
        if (RoomSize(place) > 2)
            return 2'000'000 + place.Number / RoomSize(place);
        return place.Number / 2;
    }

    static Clock::duration AskAgainFor(const Place& place) {
        if (place.Does.Shakes == Shaking::Slowly && EagerChurn)
            return CleanAskAgain;
        return place.Does.Shakes == Shaking::Clean && CleanAlone ? CleanAskAgain : AskAgain;
    }

    /// Begins a handshake when `at` comes.
    static void Begin(Place& place, Clock::time_point at) {
        place.Unacknowledged.clear();
        place.Owed.clear();
        place.Pending.reset();
        place.Heard.reset();
        place.At = Stage::Resting;
        place.Until = at;
        place.Next = 1;
        place.Read = 0;
        place.Seated = place.Paired = false;
    }

    void Ask(Place& place, Clock::time_point now) {
        Counts.SlowAsked += place.Does.Shakes == Shaking::Slowly;
        // A new number for the connection each time, and so a new cookie, which the relay takes at once though the
        // last one's place is not yet counted as free.
        if (place.Does.Shakes == Shaking::Clean && CleanAlone)
            place.Index ^= 1;
        place.Id = std::uint32_t(Chance()) | 1;
        place.At = Stage::Asking;
        place.Until = now + GiveUpAsking;
        place.NextMove = now + AskAgain;
        Send(place, Handshake::Write(Handshake::Connect{place.Index, place.Id, Wire::Version}));
    }

    /// Its address's socket, closed and bound anew on another port.
    void Reopen(const Place& place) {
        const int old = Sockets[place.Socket];
        epoll_ctl(Poller, EPOLL_CTL_DEL, old, nullptr);
        close(old);
        Sockets[place.Socket] = BoundSocket(Hosts[place.Socket]);
        epoll_event event{.events = EPOLLIN, .data = {.u32 = std::uint32_t(place.Socket)}};
        epoll_ctl(Poller, EPOLL_CTL_ADD, Sockets[place.Socket], &event);
    }

    void Step(Place& place, Clock::time_point now) {
        if (place.Does.Shakes == Shaking::NewPorts && (place.At == Stage::Asking || place.At == Stage::Echoed) &&
            now - place.LastHeard >= 20ms) {
            place.LastHeard = now;
            Reopen(place);
            return Ask(place, now);
        }
        switch (place.At) {
        case Stage::Resting:
            if (now >= place.Until)
                Ask(place, now);
            return;
        case Stage::Asking:
        case Stage::Echoed:
            if (now >= place.Until)
                return Begin(place, now + Rest);
            if (now >= place.NextMove) {
                place.NextMove = now + (place.At == Stage::Echoed ? AskAgainFor(place) : AskAgain);
                Send(place, place.At == Stage::Echoed
                                ? place.Admitted
                                : Handshake::Write(Handshake::Connect{place.Index, place.Id, Wire::Version}));
            }
            return;
        case Stage::Welcomed:
            return Hold(place, now);
        case Stage::In:
            if (now - place.LastHeard > Forgotten)
                return Begin(place, now + Rest);
            Read(place, now);
            // What it says goes out a few times a hundredth of a second, several messages to a datagram, as a game's
            // library sends them.
            if (now >= place.NextAct) {
                place.NextAct = now + ActEvery;
                Act(place, now);
                // Those who send in pulses send again only on their beat, so that the relay is quiet between.
                if (place.Does.Sends != Sending::Pulses || !place.Seated)
                    Resend(place, now);
            }
            return Flush(place);
        }
    }

    /// An unfinished handshake, kept or renewed.
    void Hold(Place& place, Clock::time_point now) {
        if (place.Does.Shakes == Shaking::Slowly) {
            if (now >= place.Until)
                Finish(place, now);
            return;
        }
        if (place.Does.Shakes == Shaking::NewPorts) {
            place.LastHeard = now;
            Reopen(place);
            return Ask(place, now);
        }
        if (place.Does.Shakes == Shaking::Clean) {
            if (now >= place.Until) {
                // As if it finished, though the relay reads no further than the first acknowledgement, or finished
                // indeed; and then gone, in a datagram of its own.
                if (CleanEnding != CleanEnd::Farewell) {
                    Handshake::Written last(place.Greeting, place.Id);
                    if (CleanEnding == CleanEnd::Feigned)
                        last.Acknowledge(0xFF, NeverSent, place.LastSentTime);
                    Send(place, last.Acknowledge(0xFF, place.Greeting.Sequence, place.LastSentTime).Sealed());
                }
                Send(place, Handshake::Written(place.Greeting, place.Id).Farewell().Sealed());
                Ask(place, now);
            }
            return;
        }
        if (place.Does.Shakes == Shaking::Feigns) {
            if (now < place.NextMove)
                return;
            place.NextMove = now + 50ms;
            Handshake::Written feigned(place.Greeting, place.Id);
            feigned.Acknowledge(0xFF, NeverSent, place.LastSentTime);
            feigned.Acknowledge(0xFF, FeignedPlain ? NeverSent + 1 : place.Greeting.Sequence, place.LastSentTime);
            return Send(place, feigned.Sealed());
        }
        if (place.Does.Shakes == Shaking::Renews) {
            if (now - place.LastHeard >= 200ms)
                Ask(place, now);
            return;
        }
        if (now < place.NextMove)
            return;
        place.NextMove = now + 500ms;
        Send(place, place.Admitted);
        Send(place, Handshake::Acknowledgement(place.Greeting, place.Id, NeverSent));
    }

    void Read(Place& place, Clock::time_point now) {
        switch (place.Does.Reads) {
        case Reading::Never:
            place.Owed.clear();
            return;
        case Reading::EmptyAcknowledgements:
            place.Owed.clear();
            if (now - place.LastReadAck >= 400ms) {
                place.LastReadAck = now;
                Send(place, Handshake::Written(place.Greeting, place.Id)
                                .Acknowledge(0, NeverSent, place.LastSentTime)
                                .Sealed());
            }
            return;
        case Reading::Slowly:
        case Reading::Stingy:
            if (place.Owed.empty() ||
                now - place.LastReadAck < (place.Does.Reads == Reading::Stingy ? StingyEvery : 250ms))
                return;
            place.LastReadAck = now;
            for (int count = 0; count < (place.Does.Reads == Reading::Stingy ? 2 : 1) && !place.Owed.empty(); ++count)
                AcknowledgeOldest(place);
            return;
        case Reading::Flickering:
            if (place.Owed.empty())
                return;
            if (now - place.LastReadAck >= FlickerEvery) {
                place.LastReadAck = now;
                place.Flickered = false;
                AcknowledgeOldest(place);
            } else if (!place.Flickered && now - place.LastReadAck >= FlickerNext) {
                place.Flickered = true;
                AcknowledgeOldest(place);
            }
            return;
        case Reading::Batched:
        case Reading::Properly: {
            if (place.Does.Reads == Reading::Batched) {
                if (now - place.LastReadAck < std::chrono::milliseconds(BatchEveryMs.load()))
                    return;
                place.LastReadAck = now;
            }
            Handshake::Written acknowledgements(place.Greeting, place.Id);
            for (const Handshake::Heard& heard : place.Owed) {
                // One who reads in batches and fills itself puts back as many messages as it reads.
                place.Read += place.Does.Reads == Reading::Batched && heard.Channel == 0;
                acknowledgements.Acknowledge(heard.Channel, heard.Sequence, heard.SentTime);
                if (acknowledgements.Size() >= LongestDatagram)
                    Send(place, std::exchange(acknowledgements, Handshake::Written(place.Greeting, place.Id)).Sealed());
            }
            if (!acknowledgements.Empty())
                Send(place, acknowledgements.Sealed());
            place.Owed.clear();
            return;
        }
        }
    }

    void AcknowledgeOldest(Place& place) {
        ++place.Read;
        const auto oldest = std::ranges::min_element(
            place.Owed, {}, [](const Handshake::Heard& heard) { return std::uint16_t(heard.Sequence); });
        const Handshake::Heard heard = *oldest;
        std::erase_if(place.Owed, [&](const Handshake::Heard& owed) {
            return owed.Sequence == heard.Sequence && owed.Channel == heard.Channel;
        });
        Send(place, Handshake::Written(place.Greeting, place.Id)
                        .Acknowledge(heard.Channel, heard.Sequence, heard.SentTime)
                        .Sealed());
    }

    /// How many of its moves are due: `perSecond` since it came in.
    long Due(const Place& place, Clock::time_point now, double perSecond) const {
        return long(std::chrono::duration<double>(now - place.InSince).count() * perSecond);
    }

    void Act(Place& place, Clock::time_point now) {
        static const Wire::Bytes smallest{1};
        const bool toRoom = place.Does.Sends == Sending::Calls || place.Does.Sends == Sending::ToItself ||
                            place.Does.Sends == Sending::Crumbs || place.Does.Sends == Sending::Paced ||
                            place.Does.Sends == Sending::ToPartner || place.Does.Sends == Sending::Fanout ||
                            place.Does.Sends == Sending::Pulses;
        if (toRoom && !place.Seated)
            return;
        switch (place.Does.Sends) {
        case Sending::Nothing:
        case Sending::OnHandshake:
        case Sending::TooLarge:
            return;
        case Sending::Calls:
            for (const long due = Due(place, now, 10); place.Moves < due; ++place.Moves)
                Say(place, SmallCall());
            return;
        case Sending::ToItself:
            // All at once, and then no more: what it holds stays just within the bound for one. One who reads
            // stingily, or now and then, puts back as much as it reads.
            for (const bool refills = place.Does.Reads == Reading::Stingy || place.Does.Reads == Reading::Flickering ||
                                      place.Does.Reads == Reading::Batched;
                 place.Moves < FillingCalls + (refills ? place.Read : 0); ++place.Moves)
                Say(place, EchoedCall());
            return;
        case Sending::Crumbs:
            for (; place.Moves < Crumbs; ++place.Moves)
                Say(place, EchoedCrumb());
            return;
        case Sending::Paced:
            for (const long due = Due(place, now, double(PacedPerSecond.load()));
                 place.Moves < due && place.Moves - place.Echoed < PacedAhead; ++place.Moves)
                Say(place, Said(Wire::Call{{0, 1}, "n", {int(place.Moves + 1), place.Number}, true}));
            // Beside them, datagrams that carry no message, only an acknowledgement of one that was never sent.
            // With more commands, acknowledgements of different messages never sent, or copies of the first message
            // it sent, which the library has taken already and only acknowledges again.
            for (const long due = Due(place, now, double(PacedChatter.load())); place.Chatter < due; ++place.Chatter) {
                Handshake::Written chatter(place.Greeting, place.Id);
                for (long count = 0; count < ChatterCommands && chatter.Size() + ReliableHeaderBytes < LongestDatagram;
                     ++count)
                    if (ChatterCopies)
                        chatter.Reliable(1, smallest);
                    else if (ChatterFlagged)
                        chatter.Raw(FlaggedAcknowledgement(std::uint16_t(NeverSent + count), place.LastSentTime));
                    else
                        chatter.Acknowledge(0, std::uint16_t(NeverSent + count), place.LastSentTime);
                Send(place, chatter.Sealed());
            }
            return;
        case Sending::Pulses: {
            // All at once, on the same beat as every other player of its kind, so that the burst of them all comes to
            // the relay before it measures that it is busy.
            const long pulse = long(now.time_since_epoch() / std::chrono::milliseconds(PulseEveryMs.load()));
            if (pulse == std::exchange(place.Pulse, pulse))
                return;
            for (Message& message : place.Unacknowledged) {
                message.SentAt = now;
                Queue(place, message.Sequence, message.Payload);
            }
            for (int count = 0; count < PulseCalls; ++count)
                Say(place, EchoedCrumb());
            return;
        }
        case Sending::ToPartner:
            for (const long due = Due(place, now, TopRate); place.Moves < due; ++place.Moves)
                Say(place, SmallCall());
            return;
        case Sending::Fanout:
            for (const long due = Due(place, now, TopRate); place.Moves < due; ++place.Moves)
                Say(place, EchoedCall());
            return;
        case Sending::RoomRequests:
            for (const long due = Due(place, now, TopRate); place.Moves < due; ++place.Moves)
                Say(place, Said(Wire::CreateRoom{int(place.Moves + 1), {2, {{"a", -1 - place.Number}}, {"a"}}}));
            return;
        case Sending::ConnectsAgain:
            for (const long due = Due(place, now, 100); place.Moves < due; ++place.Moves)
                for (int copy = 0; copy < 4; ++copy)
                    Send(place, place.Admitted);
            return;
        case Sending::AheadOfTurn: {
            const long due = Due(place, now, AheadPerSecond);
            if (place.Moves == 0)
                ++place.Next; // the message that never comes
            Handshake::Written ahead(place.Greeting, place.Id);
            for (; place.Moves < due; ++place.Moves) {
                ahead.Reliable(place.Next++, smallest);
                if (ahead.Size() >= LongestDatagram)
                    Send(place, std::exchange(ahead, Handshake::Written(place.Greeting, place.Id)).Sealed());
            }
            if (!ahead.Empty())
                Send(place, ahead.Sealed());
            return;
        }
        case Sending::BeyondWindow:
            // Ten times a second: beyond the library's window, and copies of the one after the next, which the library
            // keeps once.
            for (const long due = Due(place, now, 10); place.Moves < due; ++place.Moves) {
                Handshake::Written beyond(place.Greeting, place.Id);
                for (int count = 0; count < BeyondEach; ++count) {
                    const bool far = count % 2 == 0;
                    beyond.Reliable(std::uint16_t(place.Next + (far ? 0x7000 + count : 1)), smallest);
                    if (beyond.Size() >= LongestDatagram)
                        Send(place, std::exchange(beyond, Handshake::Written(place.Greeting, place.Id)).Sealed());
                }
                if (!beyond.Empty())
                    Send(place, beyond.Sealed());
            }
            return;
        }
    }

    /// A reliable message of its own, in turn.
    void Say(Place& place, Wire::Bytes payload) {
        const std::uint16_t sequence = place.Next++;
        Queue(place, sequence, payload);
        if (place.Unacknowledged.size() >= MostTracked)
            place.Unacknowledged.pop_front();
        place.Unacknowledged.push_back({sequence, std::move(payload), Clock::now()});
    }

    void Resend(Place& place, Clock::time_point now) {
        for (Message& message : place.Unacknowledged)
            if (now - message.SentAt >= ResendAfter) {
                message.SentAt = now;
                Queue(place, message.Sequence, message.Payload);
            }
    }

    /// A reliable message in the datagram that goes next.
    void Queue(Place& place, std::uint16_t sequence, Wire::ByteView payload) {
        // The relay drops unread a datagram longer than the size agreed in the handshake.
        if (place.Pending && place.Pending->Size() + ReliableHeaderBytes + payload.size() > LongestDatagram)
            Flush(place);
        if (!place.Pending)
            place.Pending.emplace(place.Greeting, place.Id);
        place.Pending->Reliable(sequence, payload);
        if (place.Pending->Size() >= LongestDatagram)
            Flush(place);
    }

    void Flush(Place& place) {
        if (place.Pending)
            Send(place, place.Pending->Sealed());
        place.Pending.reset();
    }

    void Send(const Place& place, const Wire::Bytes& datagram) {
        SendTo(Sockets[place.Socket], Relay, datagram);
        Counts.FromThem += long(datagram.size()) + HeaderBytes;
    }

    Wire::Address Relay;
    Tally& Counts;
    std::minstd_rand Chance;
    std::vector<int> Sockets;
    std::vector<std::uint32_t> Hosts;
    std::vector<Place> Places;
    int Poller = -1;
    std::jthread Thread;
};

HostilePlayers::HostilePlayers(Wire::Address relay, int count, Layout layout, Draw draw) : Where(layout) {
    std::minstd_rand chance(std::random_device{}());
    const int addresses = (count + layout.PerAddress - 1) / layout.PerAddress;
    Networks = (addresses + layout.AddressesPerNetwork - 1) / layout.AddressesPerNetwork;
    for (int address = 0; address < addresses; ++address) {
        if (address % AddressesPerWorker == 0)
            Workers.push_back(std::make_unique<Worker>(relay, Counts, std::uint32_t(chance())));
        const int network = address / layout.AddressesPerNetwork;
        Workers.back()->AddAddress(layout.OneHost.value_or(layout.FirstNetwork + std::uint32_t(network) * 0x100 +
                                                           std::uint32_t(2 + address % layout.AddressesPerNetwork)));
        for (int number = address * layout.PerAddress; number < std::min(count, (address + 1) * layout.PerAddress);
             ++number)
            Workers.back()->AddPlayer(number, draw(number, chance), layout.PerAddress);
    }
    for (const auto& worker : Workers)
        worker->Start();
}

HostilePlayers::~HostilePlayers() = default;

void HostilePlayers::AwaitSettled() const {
    const Clock::time_point end = Clock::now() + 30s;
    std::this_thread::sleep_for(2s);
    for (long before = -1; before != Counts.Finished && Clock::now() < end;) {
        before = Counts.Finished;
        std::this_thread::sleep_for(1s);
    }
}

std::vector<std::uint32_t> HostilePlayers::Neighbours() const {
    std::vector<std::uint32_t> hosts;
    for (int network = 0; network < Networks; ++network)
        hosts.push_back(Where.FirstNetwork + std::uint32_t(network) * 0x100 + 250);
    return hosts;
}

void HostilePlayers::Stop() {
    for (const auto& worker : Workers)
        worker->Stop();
}

HostilePlayers::Draw Always(Conduct conduct) {
    return [conduct](int, std::minstd_rand&) { return conduct; };
}

HostilePlayers::Draw WithPartners(Conduct conduct) {
    return [conduct](int number, std::minstd_rand&) { return number % 2 == 0 ? conduct : Conduct{}; };
}

void SetSlowHandshake(std::chrono::milliseconds time) {
    SlowHandshakeMs = time.count();
}

void SetEagerChurn(bool eager) {
    EagerChurn = eager;
}

void SetCleanHold(std::chrono::milliseconds time, CleanEnd end, bool alone) {
    CleanHoldMs = time.count();
    CleanEnding = end;
    CleanAlone = alone;
}

HostilePlayers::Draw AnyConduct() {
    return [](int, std::minstd_rand& chance) {
        const auto pick = [&chance](int kinds) { return int(chance() % unsigned(kinds)); };
        return Conduct{Reading(pick(4)), Sending(pick(int(Sending::RoomRequests) + 1)), Shaking(pick(3))};
    };
}

void SetBatchEvery(std::chrono::milliseconds time) {
    BatchEveryMs = time.count();
}

void SetPulseEvery(std::chrono::milliseconds time) {
    PulseEveryMs = time.count();
}

void SetPacedRate(int perSecond, int room, int chatter) {
    PacedPerSecond = perSecond;
    PacedRoom = room;
    PacedChatter = chatter;
}

void SetChatter(int commands, bool copies, bool flagged) {
    ChatterCommands = commands;
    ChatterCopies = copies;
    ChatterFlagged = flagged;
}

void SetFeignedPlain(bool plain) {
    FeignedPlain = plain;
}
