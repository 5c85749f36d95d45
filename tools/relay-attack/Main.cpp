// Hostile players who read as little as they may, ask for whole rooms, flood with pings or hold unfinished handshakes
// beside a neighbour, against a relay on loopback.
#include "platform/multiplayer/wire/Commands.h"
#include "platform/multiplayer/wire/Transport.h"
#include "relay/app/CommandLine.h"
#include "support/UdpForwarder.h"
#include "wire-by-hand/HandWritten.h"

#include <arpa/inet.h>
#include <enet/enet.h>
#include <fmt/format.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cstring>
#include <map>
#include <mutex>
#include <set>
#include <thread>

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

namespace {

constexpr std::uint8_t SystemChannel = 0xFF;
constexpr std::uint16_t NeverSent = 0x4000;

using Wire::Handshake::Read16;
using Wire::Handshake::Write16;

double Since(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

/// A line on which the callers' acknowledgements of messages are turned into ones of messages never sent, but for one
/// real one for each connection every `ReadEvery`.
class StingyLine {
public:
    StingyLine(int port, std::chrono::milliseconds readEvery)
        : State(std::make_shared<Seeds>()), Line(port, {}, true,
                                                 [state = State](std::vector<std::uint8_t>& datagram, bool fromCaller) {
                                                     Change(*state, datagram, fromCaller);
                                                 }),
          Reader([this, readEvery](std::stop_token stop) {
              while (!stop.stop_requested()) {
                  std::this_thread::sleep_for(readEvery);
                  const std::scoped_lock lock(State->Guard);
                  for (auto& [index, connection] : State->ByListener)
                      if (!connection.Unacked.empty()) {
                          const std::uint16_t oldest = *connection.Unacked.begin();
                          connection.Unacked.erase(connection.Unacked.begin());
                          Line.Inject(Wire::Handshake::Acknowledgement({index, connection.Session, State->SentTime},
                                                                       connection.Seed, oldest));
                          ++State->Passed;
                      }
              }
          }) {}
    int Port() const { return Line.Port(); }
    long Passed() const { return State->Passed; }

private:
    struct Connection {
        std::uint32_t Seed = 0;
        std::uint8_t Session = 0;
        std::set<std::uint16_t> Unacked;
    };
    struct Seeds {
        std::mutex Guard;
        std::map<std::uint16_t, std::uint32_t> ByCaller;
        std::map<std::uint16_t, Connection> ByListener;
        long Passed = 0;
        std::uint16_t SentTime = 0;
    };

    static void Change(Seeds& seeds, std::vector<std::uint8_t>& datagram, bool fromCaller) {
        const std::scoped_lock lock(seeds.Guard);
        if (!fromCaller) {
            if (datagram.size() >= sizeof(ENetProtocolHeader) &&
                (Read16(datagram, 0) & ENET_PROTOCOL_HEADER_FLAG_SENT_TIME))
                seeds.SentTime = Read16(datagram, offsetof(ENetProtocolHeader, sentTime));
            if (const auto retry = Wire::Handshake::ReadRetry(datagram)) {
                seeds.ByCaller[retry->PeerIndex] = retry->Cookie;
                return;
            }
            const auto caller = Wire::Handshake::PeerIndexOf(datagram);
            if (!caller || !seeds.ByCaller.contains(*caller))
                return;
            std::optional<std::uint16_t> listener;
            Wire::ForEachCommand(datagram, [&](const Wire::Command& command) {
                if (command.Number == ENET_PROTOCOL_COMMAND_VERIFY_CONNECT) {
                    listener = Read16(datagram, command.At + offsetof(ENetProtocolVerifyConnect, outgoingPeerID));
                    seeds.ByListener[*listener] = {
                        seeds.ByCaller[*caller],
                        datagram[command.At + offsetof(ENetProtocolVerifyConnect, outgoingSessionID)]};
                }
                return true;
            });
            // The listener's number for this caller.
            for (auto& [index, connection] : seeds.ByListener)
                if (connection.Seed == seeds.ByCaller[*caller])
                    Wire::ForEachCommand(datagram, [&](const Wire::Command& command) {
                        if (command.Number == ENET_PROTOCOL_COMMAND_SEND_RELIABLE && command.Channel == 0)
                            connection.Unacked.insert(command.ReliableSequence);
                        return true;
                    });
            return;
        }
        const auto listener = Wire::Handshake::PeerIndexOf(datagram);
        const auto found = listener ? seeds.ByListener.find(*listener) : seeds.ByListener.end();
        if (found == seeds.ByListener.end())
            return;
        Connection& connection = found->second;
        Wire::ForEachCommand(datagram, [&](const Wire::Command& command) {
            if (command.Number != ENET_PROTOCOL_COMMAND_ACKNOWLEDGE || command.Channel == SystemChannel)
                return true;
            const std::size_t at = command.At + offsetof(ENetProtocolAcknowledge, receivedReliableSequenceNumber);
            Write16(datagram, at, std::uint16_t(Read16(datagram, at) + NeverSent));
            return true;
        });
        Wire::Handshake::Reseal(datagram, connection.Seed);
    }

    std::shared_ptr<Seeds> State;
    UdpForwarder Line;
    std::jthread Reader;
};

/// One side of the pairs, all behind one socket.
class Players final : public Wire::PeerListener {
public:
    struct Player {
        int Pair = 0;
        bool Greeted = false;
        bool InRoom = false;
        bool Met = false;
        double MetAt = 0;
        std::optional<double> GoneAt;
        DisconnectCause Cause{};
        long Heard = 0;
        long Said = 0;
    };

    Players(Wire::Address to, int count, bool creates, std::string version, int patience)
        : Net(Wire::Transport::Open(count)), Creates(creates), Version(std::move(version)), Patience(patience) {
        for (int pair = 0; pair < count; ++pair)
            All[Net->Connect(to)] = {.Pair = pair};
    }

    void Poll() { Net->Poll(*this); }
    Wire::Transport& Socket() { return *Net; }
    void Flush() { Net->Flush(); }
    void Send(Wire::PeerId peer, Wire::ToRelay message) {
        Net->Send(peer, Wire::Encode(std::move(message)), Wire::Delivery::Reliable);
        ++All[peer].Said;
    }
    void Join(Wire::PeerId peer) { Send(peer, Wire::JoinRandom{1, {{"pair", All[peer].Pair}}, 2}); }

    std::map<Wire::PeerId, Player> All;
    Clock::time_point Start = Clock::now();

private:
    void OnConnect(Wire::PeerId peer, Wire::Address, int) override {
        Send(peer, Wire::Hello{Version, Creates ? "Stingy" : "Honest", Patience});
        if (Creates)
            Send(peer, Wire::CreateRoom{1, {2, {{"pair", All[peer].Pair}}, {"pair"}}});
    }
    void OnMessage(Wire::PeerId peer, Wire::ByteView bytes) override {
        Player& player = All[peer];
        ++player.Heard;
        const auto message = Wire::DecodeToClient(bytes);
        if (!message)
            return;
        if (std::holds_alternative<Wire::Welcome>(*message))
            player.Greeted = true;
        else if (std::holds_alternative<Wire::JoinFailed>(*message))
            player.Greeted = true; // asks again
        else if (const auto* joined = std::get_if<Wire::Joined>(&*message)) {
            player.InRoom = true;
            if (joined->Players.size() == 2 && !player.Met)
                player.Met = true, player.MetAt = Since(Start);
        } else if (std::holds_alternative<Wire::PlayerEntered>(*message) && !player.Met)
            player.Met = true, player.MetAt = Since(Start);
    }
    void OnDisconnect(Wire::PeerId peer, DisconnectCause cause) override {
        Player& player = All[peer];
        if (!player.GoneAt)
            player.GoneAt = Since(Start), player.Cause = cause;
    }

    std::unique_ptr<Wire::Transport> Net;
    bool Creates;
    std::string Version;
    int Patience;
};

Wire::Bytes FillCall(int bytes) {
    Wire::Values values;
    for (int left = bytes; left > 0 && std::ssize(values) < Wire::MaxValues; left -= int(Wire::MaxTextCharacters))
        values.push_back(std::string(std::min(std::size_t(left), Wire::MaxTextCharacters), 'x'));
    return Wire::Encode(Wire::Call{{0, 1}, "Fill", values, true});
}

/// Stingy players, each with an honest partner who reads everything and calls every 100 ms.
int StingyPairs(int port, int pairs, int readEveryMs, int fillBytes, int fillCalls, int seconds) {
    StingyLine line(port, std::chrono::milliseconds(readEveryMs));
    const std::string version = fmt::format("stingy-{}", getpid());
    Players stingy({Wire::Loopback, line.Port()}, pairs, true, version, 10);
    Players honest({Wire::Loopback, port}, pairs, false, version, 10);
    std::map<int, Wire::PeerId> honestOf;
    std::map<int, bool> joinAsked;
    std::map<int, Clock::time_point> askedAt;
    std::map<int, bool> filled;
    Clock::time_point nextCall = Clock::now();
    long calls = 0;
    const Clock::time_point end = Clock::now() + std::chrono::seconds(seconds);
    while (Clock::now() < end) {
        stingy.Poll();
        honest.Poll();
        for (auto& [peer, player] : honest.All) {
            const auto& partner = std::ranges::find_if(stingy.All, [&](const auto& entry) {
                                      return entry.second.Pair == player.Pair;
                                  })->second;
            if (player.Greeted && partner.InRoom && !player.InRoom &&
                (!joinAsked[player.Pair] || Clock::now() - askedAt[player.Pair] > 500ms)) {
                honest.Join(peer);
                joinAsked[player.Pair] = true;
                askedAt[player.Pair] = Clock::now();
            }
        }
        for (auto& [peer, player] : stingy.All)
            if (player.Met && !filled[player.Pair] && !player.GoneAt) {
                filled[player.Pair] = true;
                for (int call = 0; call < fillCalls; ++call)
                    stingy.Socket().Send(peer, FillCall(fillBytes), Wire::Delivery::Reliable);
            }
        if (Clock::now() >= nextCall) {
            nextCall += 100ms;
            for (auto& [peer, player] : honest.All)
                if (player.InRoom && !player.GoneAt) {
                    honest.Send(peer, Wire::Call{{0, 1}, "Tick", {int(++calls)}, false});
                }
        }
        stingy.Flush();
        honest.Flush();
        std::this_thread::sleep_for(1ms);
    }
    int honestGone = 0;
    int stingyGone = 0;
    for (const auto& [peer, player] : honest.All)
        if (player.GoneAt) {
            ++honestGone;
            fmt::print("honest {}: met at {:.2f} s, let go at {:.2f} s ({:.2f} s after), cause {}\n", player.Pair,
                       player.MetAt, *player.GoneAt, *player.GoneAt - player.MetAt, int(player.Cause));
        }
    for (const auto& [peer, player] : stingy.All)
        if (player.GoneAt) {
            ++stingyGone;
            fmt::print("stingy {}: met at {:.2f} s, let go at {:.2f} s ({:.2f} s after), cause {}\n", player.Pair,
                       player.MetAt, *player.GoneAt, *player.GoneAt - player.MetAt, int(player.Cause));
        }
    int met = 0;
    for (const auto& [peer, player] : honest.All)
        met += player.Met;
    fmt::print("{} pairs, {} met; honest let go: {}; stingy let go: {}; real acknowledgements passed: {}\n", pairs, met,
               honestGone, stingyGone, line.Passed());
    return 0;
}

std::string LongText() {
    std::string text;
    for (std::size_t count = 0; count < Wire::MaxTextCharacters; ++count)
        text += "\u20ac";
    return text;
}

/// Generic players behind one socket, who say what they are told and count what they hear.
class Crowd final : public Wire::PeerListener {
public:
    Crowd(Wire::Address to, int count) : Net(Wire::Transport::Open(count)) {
        for (int index = 0; index < count; ++index)
            Net->Connect(to);
    }
    void Poll() { Net->Poll(*this); }
    void Send(Wire::PeerId peer, Wire::ToRelay message) {
        Net->Send(peer, Wire::Encode(std::move(message)), Wire::Delivery::Reliable);
    }
    Wire::Transport& Socket() { return *Net; }

    std::map<Wire::PeerId, bool> Connected;
    std::map<Wire::PeerId, int> Joined;
    std::map<Wire::PeerId, int> RoomSize;
    std::map<Wire::PeerId, DisconnectCause> Gone;
    long HeardBytes = 0;
    long HeardJoined = 0;

private:
    void OnConnect(Wire::PeerId peer, Wire::Address, int) override { Connected[peer] = true; }
    void OnMessage(Wire::PeerId peer, Wire::ByteView bytes) override {
        HeardBytes += long(bytes.size());
        const auto message = Wire::DecodeToClient(bytes);
        if (!message)
            return;
        if (const auto* joined = std::get_if<Wire::Joined>(&*message)) {
            ++Joined[peer];
            ++HeardJoined;
            RoomSize[peer] = int(joined->Players.size());
        } else if (std::holds_alternative<Wire::PlayerEntered>(*message))
            ++RoomSize[peer];
        else if (std::holds_alternative<Wire::PlayerLeft>(*message))
            --RoomSize[peer];
    }
    void OnDisconnect(Wire::PeerId peer, DisconnectCause cause) override { Gone[peer] = cause; }

    std::unique_ptr<Wire::Transport> Net;
};

/// Lets the crowds hear and speak until `done`, or for `limit` at most.
void Pump(std::initializer_list<Crowd*> crowds, Clock::duration limit, const std::function<bool()>& done) {
    for (const auto end = Clock::now() + limit; Clock::now() < end && !done();) {
        for (Crowd* crowd : crowds)
            crowd->Poll();
        for (Crowd* crowd : crowds)
            crowd->Socket().Flush();
        std::this_thread::sleep_for(1ms);
    }
}

/// Rooms of seven with the longest names and properties, and for each a joiner who asks to join a room at the top rate
/// the relay allows: each request of a few bytes brings back a whole room.
int Joins(int port, int rooms, int seconds, int rate, int burstMs) {
    UdpForwarder line(port);
    const Wire::Address way{Wire::Loopback, line.Port()};
    const std::string version = fmt::format("joins-{}", getpid());
    Crowd squatters(way, rooms * 7);
    Crowd joiners(way, rooms);
    const auto pump = [&](Clock::duration limit, const std::function<bool()>& done) {
        Pump({&squatters, &joiners}, limit, done);
    };
    pump(5s, [&] { return std::ssize(squatters.Connected) == rooms * 7 && std::ssize(joiners.Connected) == rooms; });
    Wire::Properties custom;
    std::vector<std::string> listed;
    for (int property = 0; property < Wire::MaxProperties; ++property) {
        std::string name = LongText();
        name.replace(0, 3, std::string(1, char('a' + property)) + "__");
        custom.push_back({name, LongText()});
        listed.push_back(name);
    }
    for (int room = 0; room < rooms; ++room) {
        squatters.Send(room * 7, Wire::Hello{version, LongText(), 60});
        squatters.Send(room * 7, Wire::CreateRoom{1, {8, custom, listed}});
    }
    pump(5s, [&] { return std::ssize(squatters.Joined) == rooms; });
    for (int room = 0; room < rooms; ++room)
        for (int seat = 1; seat < 7; ++seat) {
            squatters.Send(room * 7 + seat, Wire::Hello{version, LongText(), 60});
            squatters.Send(room * 7 + seat, Wire::JoinRandom{1, {}, 8});
        }
    pump(5s, [&] { return std::ssize(squatters.Joined) == rooms * 7; });
    for (int room = 0; room < rooms; ++room)
        joiners.Send(room, Wire::Hello{version, LongText(), 60});
    pump(1s, [] { return false; });
    const long toBefore = line.BytesToCallers();
    const long fromBefore = line.BytesFromCallers();
    const Clock::time_point start = Clock::now();
    long asked = 0;
    while (Clock::now() - start < std::chrono::seconds(seconds)) {
        const long due = long(Since(start) * rate);
        for (; asked < due; ++asked)
            for (int room = 0; room < rooms; ++room)
                joiners.Send(room, Wire::JoinRandom{1, {}, 8});
        pump(std::chrono::milliseconds(burstMs), [] { return false; });
    }
    pump(1s, [] { return false; });
    const long to = line.BytesToCallers() - toBefore;
    const long from = line.BytesFromCallers() - fromBefore;
    fmt::print("{} rooms, {} squatters in; {} requests each; {} Joined heard by joiners; joiners let go: {}, squatters "
               "let go: {}\n",
               rooms, squatters.Joined.size(), asked, joiners.HeardJoined, joiners.Gone.size(), squatters.Gone.size());
    for (const auto& [peer, cause] : joiners.Gone)
        fmt::print("  joiner {} let go: {}\n", peer, ToString(cause));
    fmt::print("relay to them {:.2f} MB, from them {:.2f} MB: {:.1f} times\n", double(to) / 1e6, double(from) / 1e6,
               double(to) / double(std::max(from, 1L)));
    return 0;
}

/// Rooms of eight: seven who read one message a second behind a stingy line, and one who fills what the relay holds
/// for them all at once with calls of the largest size, so that they hold it before the relay's next count.
int Fanout(int port, int rooms, int calls, int seconds) {
    StingyLine line(port, 950ms);
    const std::string version = fmt::format("fanout-{}", getpid());
    Crowd fillers({Wire::Loopback, port}, rooms);
    Crowd holders({Wire::Loopback, line.Port()}, rooms * 7);
    const auto pump = [&](Clock::duration limit, const std::function<bool()>& done) {
        Pump({&fillers, &holders}, limit, done);
    };
    pump(10s, [&] { return std::ssize(holders.Connected) == rooms * 7 && std::ssize(fillers.Connected) == rooms; });
    for (int room = 0; room < rooms; ++room) {
        fillers.Send(room, Wire::Hello{version, "Filler", 60});
        fillers.Send(room, Wire::CreateRoom{1, {8, {{"room", room}}, {"room"}}});
    }
    pump(10s, [&] { return std::ssize(fillers.Joined) == rooms; });
    for (int holder = 0; holder < rooms * 7; ++holder) {
        holders.Send(holder, Wire::Hello{version, "Holder", 60});
        holders.Send(holder, Wire::JoinRandom{1, {{"room", holder / 7}}, 8});
    }
    pump(15s, [&] { return std::ssize(holders.Joined) == rooms * 7; });
    pump(2s, [] { return false; });
    fmt::print("{} fillers and {} holders in rooms; filling\n", fillers.Joined.size(), holders.Joined.size());
    std::fflush(stdout);
    const Wire::Bytes call = Wire::Encode(Wire::Call{{0, 1}, "Fill", Wire::Values(Wire::MaxValues, LongText()), false});
    for (int round = 0; round < calls; ++round)
        for (int room = 0; room < rooms; ++room)
            fillers.Socket().Send(room, call, Wire::Delivery::Reliable);
    const Clock::time_point start = Clock::now();
    pump(std::chrono::seconds(seconds), [] { return false; });
    std::map<DisconnectCause, int> causes;
    for (const auto& [peer, cause] : holders.Gone)
        ++causes[cause];
    for (const auto& [cause, count] : causes)
        fmt::print("  holders let go with {}: {}\n", ToString(cause), count);
    fmt::print("message of {} bytes; fillers let go {}, holders let go {} after {:.1f} s\n", call.size(),
               fillers.Gone.size(), holders.Gone.size(), Since(start));
    return 0;
}

class Caller final : public Wire::PeerListener {
public:
    bool Connected = false;
    std::optional<DisconnectCause> Gone;
    void OnConnect(Wire::PeerId, Wire::Address, int) override { Connected = true; }
    void OnMessage(Wire::PeerId, Wire::ByteView) override {}
    void OnDisconnect(Wire::PeerId, DisconnectCause cause) override { Gone = cause; }
};

/// One unfinished handshake from each of `addresses` addresses of one /24, each begun again as soon as it is let go,
/// and an honest caller from another address of that /24 who tries to get in, 2 s each try.
int Neighbours(int port, int addresses, int tries) {
    std::vector<int> sockets;
    std::vector<std::uint32_t> cookies;
    for (int address = 0; address < addresses; ++address) {
        sockets.push_back(::socket(AF_INET, SOCK_DGRAM | SOCK_NONBLOCK, 0));
        const sockaddr_in local{.sin_family = AF_INET, .sin_addr = {htonl(0x7f320002u + std::uint32_t(address))}};
        bind(sockets.back(), reinterpret_cast<const sockaddr*>(&local), sizeof local);
        cookies.push_back(0);
    }
    const sockaddr_in relay{
        .sin_family = AF_INET, .sin_port = htons(std::uint16_t(port)), .sin_addr = {htonl(Wire::Loopback)}};
    std::atomic<bool> stop = false;
    std::jthread renewing([&] {
        while (!stop) {
            for (int address = 0; address < addresses; ++address) {
                std::uint8_t buffer[4096];
                for (ssize_t size; (size = recv(sockets[std::size_t(address)], buffer, sizeof buffer, 0)) >= 0;)
                    if (const auto retry = Wire::Handshake::ReadRetry({buffer, std::size_t(size)}))
                        cookies[std::size_t(address)] = retry->Cookie;
                const std::uint32_t id = cookies[std::size_t(address)] ? cookies[std::size_t(address)] : 7;
                const Wire::Bytes connect = Wire::Handshake::Write(Wire::Handshake::Connect{0, id, Wire::Version});
                sendto(sockets[std::size_t(address)], connect.data(), connect.size(), 0,
                       reinterpret_cast<const sockaddr*>(&relay), sizeof relay);
            }
            std::this_thread::sleep_for(5ms);
        }
    });
    std::this_thread::sleep_for(4s);
    int inTime = 0;
    for (int attempt = 0; attempt < tries; ++attempt) {
        const auto transport = Wire::Transport::Open(1, 0x7f3200c8u);
        Caller caller;
        const Clock::time_point start = Clock::now();
        transport->Connect({Wire::Loopback, port});
        while (!caller.Connected && Clock::now() - start < 2s)
            transport->Poll(caller, 1ms);
        inTime += caller.Connected;
        fmt::print("try {}: {}\n", attempt,
                   caller.Connected ? fmt::format("in after {:.3f} s", Since(start)) : "not in");
    }
    stop = true;
    fmt::print("{} of {} tries in within 2 s beside {} neighbours' unfinished handshakes\n", inTime, tries, addresses);
    return 0;
}

Wire::Bytes SystemAcknowledgement(const Wire::Handshake::Welcome& welcome, std::uint32_t cookie) {
    Wire::Bytes bytes(2 + 4 + sizeof(ENetProtocolAcknowledge));
    Write16(bytes, 0, std::uint16_t(welcome.PeerIndex | welcome.Session << ENET_PROTOCOL_HEADER_SESSION_SHIFT));
    const ENetProtocolAcknowledge ack{
        {ENET_PROTOCOL_COMMAND_ACKNOWLEDGE, SystemChannel, 0}, htons(1), htons(welcome.SentTime)};
    std::memcpy(bytes.data() + 6, &ack, sizeof ack);
    Wire::Handshake::Reseal(bytes, cookie);
    return bytes;
}

/// Connected places that send datagrams of the largest size the relay reads, full of pings, each of which it answers
/// with an acknowledgement twice its size.
int Pings(int port, int places, int seconds, int datagramsPerSecond, int datagramBytes) {
    const int socket = ::socket(AF_INET, SOCK_DGRAM | SOCK_NONBLOCK, 0);
    sockaddr_in relay{
        .sin_family = AF_INET, .sin_port = htons(std::uint16_t(port)), .sin_addr = {htonl(Wire::Loopback)}};
    long sent = 0;
    long heard = 0;
    const auto send = [&](const Wire::Bytes& datagram) {
        sendto(socket, datagram.data(), datagram.size(), 0, reinterpret_cast<const sockaddr*>(&relay), sizeof relay);
        sent += long(datagram.size()) + 28;
    };
    std::vector<std::uint32_t> cookies(std::size_t(places), 0);
    std::vector<std::optional<Wire::Handshake::Welcome>> welcomes{std::size_t(places)};
    const auto hear = [&] {
        std::uint8_t buffer[4096];
        for (ssize_t size; (size = recv(socket, buffer, sizeof buffer, 0)) >= 0;) {
            heard += size + 28;
            const Wire::ByteView datagram(buffer, std::size_t(size));
            if (const auto retry = Wire::Handshake::ReadRetry(datagram); retry && retry->PeerIndex < places) {
                cookies[retry->PeerIndex] = retry->Cookie;
                send(Wire::Handshake::Write(Wire::Handshake::Connect{retry->PeerIndex, retry->Cookie, Wire::Version}));
                continue;
            }
            const auto index = Wire::Handshake::PeerIndexOf(datagram);
            if (!index || *index >= places || welcomes[*index])
                continue;
            if (const auto welcome = Wire::Handshake::ReadWelcome(datagram, cookies[*index])) {
                welcomes[*index] = welcome;
                send(SystemAcknowledgement(*welcome, cookies[*index]));
            }
        }
    };
    for (int place = 0; place < places; ++place)
        send(Wire::Handshake::Write(
            Wire::Handshake::Connect{std::uint16_t(place), std::uint32_t(place + 1), Wire::Version}));
    for (const auto end = Clock::now() + 2s; Clock::now() < end; std::this_thread::sleep_for(1ms))
        hear();
    const long connected = std::ranges::count_if(welcomes, [](const auto& welcome) { return welcome.has_value(); });
    sent = heard = 0;
    const Clock::time_point start = Clock::now();
    long datagrams = 0;
    std::uint16_t sequence = 2;
    while (Clock::now() - start < std::chrono::seconds(seconds)) {
        const long due = long(Since(start) * datagramsPerSecond);
        for (; datagrams < due; ++datagrams) {
            const auto& welcome = welcomes[std::size_t(datagrams % places)];
            if (!welcome)
                continue;
            Wire::Bytes datagram(8);
            Write16(datagram, 0,
                    std::uint16_t(welcome->PeerIndex | welcome->Session << ENET_PROTOCOL_HEADER_SESSION_SHIFT |
                                  ENET_PROTOCOL_HEADER_FLAG_SENT_TIME));
            Write16(datagram, 2, std::uint16_t(datagrams));
            while (datagram.size() + sizeof(ENetProtocolPing) <= std::size_t(datagramBytes)) {
                const ENetProtocolPing ping{
                    {int(ENET_PROTOCOL_COMMAND_PING) | int(ENET_PROTOCOL_COMMAND_FLAG_ACKNOWLEDGE), SystemChannel,
                     htons(sequence++)}};
                const auto* raw = reinterpret_cast<const std::uint8_t*>(&ping);
                datagram.insert(datagram.end(), raw, raw + sizeof ping);
            }
            Wire::Handshake::Reseal(datagram, cookies[std::size_t(datagrams % places)]);
            send(datagram);
        }
        hear();
        std::this_thread::sleep_for(200us);
    }
    for (const auto end = Clock::now() + 500ms; Clock::now() < end; std::this_thread::sleep_for(1ms))
        hear();
    fmt::print(
        "{} of {} places connected; {} datagrams of {} bytes; relay to them {:.2f} MB, from them {:.2f} MB: {:.2f} "
        "times\n",
        connected, places, datagrams, datagramBytes, double(heard) / 1e6, double(sent) / 1e6,
        double(heard) / double(std::max(sent, 1L)));
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    int port = Wire::DefaultPort;
    std::string mode = "stingy";
    int count = 1;
    int every = 900;
    int rate = 190;
    int burst = 100;
    int bytes = 4096;
    int fillBytes = 0;
    int fillCalls = 0;
    int tries = 10;
    int seconds = 60;
    CLI::App app("Attacks a relay on loopback and prints what befell whom.", "relay-attack");
    app.option_defaults()->always_capture_default();
    app.add_option("--port", port, "The relay's port")->check(CLI::Range(1, 65535));
    app.add_option("--mode", mode,
                   "stingy: pairs of a player who frees one message every --every ms and an honest partner who calls "
                   "every 100 ms; joins: rooms of seven and a joiner each who asks for a room --rate times a second; "
                   "pings: connected places that send --rate datagrams of --bytes full of pings a second; fanout: "
                   "rooms of seven stingy holders filled at once with --fill-calls calls; neighbours: addresses of "
                   "one /24 that each hold an unfinished handshake, and a caller from another who tries --tries times")
        ->check(CLI::IsMember({"stingy", "joins", "pings", "fanout", "neighbours"}));
    app.add_option("--count", count, "Pairs, rooms, places or addresses")->check(CLI::Range(0, 4000));
    app.add_option("--every", every, "Milliseconds between the stingy players' real acknowledgements")
        ->check(CLI::Range(1, 60'000));
    app.add_option("--rate", rate, "Requests or datagrams a second of each")->check(CLI::Range(1, 100'000));
    app.add_option("--burst", burst, "Milliseconds over which the joiners gather their requests")
        ->check(CLI::Range(1, 1000));
    app.add_option("--bytes", bytes, "The size of each datagram of pings")->check(CLI::Range(12, 4096));
    app.add_option("--fill-bytes", fillBytes, "Payload of each call that a stingy player echoes to itself")
        ->check(CLI::Range(0, 256));
    app.add_option("--fill-calls", fillCalls, "Calls that fill what the relay holds for the stingy players")
        ->check(CLI::Range(0, 2000));
    app.add_option("--tries", tries, "The caller's tries")->check(CLI::Range(1, 1000));
    app.add_option("--seconds", seconds, "How long the attack lasts")->check(CLI::Range(1, 3600));
    if (const std::optional<int> exitCode = ParseCommandLine(app, argc, argv))
        return *exitCode;
    if (mode == "neighbours")
        return Neighbours(port, count, tries);
    if (mode == "fanout")
        return Fanout(port, count, fillCalls, seconds);
    if (mode == "pings")
        return Pings(port, count, seconds, rate, bytes);
    if (mode == "joins")
        return Joins(port, count, seconds, rate, burst);
    return StingyPairs(port, count, every, fillBytes, fillCalls, seconds);
}
