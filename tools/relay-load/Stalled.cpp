#include "Stalled.h"

#include <fmt/format.h>
#include <unistd.h>

#include <algorithm>
#include <map>
#include <stdexcept>

using namespace std::chrono_literals;

namespace {

using Clock = std::chrono::steady_clock;

/// Small, so that the renewals trickle in rather than arrive as a crowd.
constexpr int SquadSize = 10;
constexpr int PositionsPerSecond = 10;
/// As busy as a game in a scuffle.
constexpr int CallsPerSecond = 5;
constexpr auto PollInterval = 5ms;
/// Long enough for the relay to give up on a stalled player first.
constexpr auto Lifetime = 20s;
constexpr auto MatchingTime = 10s;

/// A call of eight texts of 32 characters of three bytes each.
Wire::Bytes BulkyCall() {
    std::string text;
    for (std::size_t count = 0; count < Wire::MaxTextCharacters; ++count)
        text += "\u20ac";
    return Wire::Encode(Wire::Call{{0, 1}, "Bulky", Wire::Values(Wire::MaxValues, text)});
}

/// The players of one side of a squad, behind one socket. They meet the other side's players one to one.
class Side final : public Wire::PeerListener {
public:
    Side(Wire::Address relay, int firstMatch, int players, int& met, int& left)
        : Socket(Wire::Transport::Open(players)), Met(met), Left(left) {
        if (!Socket)
            throw std::runtime_error("cannot open a socket");
        for (int match = firstMatch; match < firstMatch + players; ++match)
            Matches[Socket->Connect(relay)] = match;
    }

    void Poll() { Socket->Poll(*this); }
    /// The players take turns, so that `due` turns in all have been taken.
    void Speak(const Wire::Bytes& message, Wire::Delivery delivery, long due) {
        for (; Turns < due; ++Turns)
            Socket->Send(Wire::PeerId(Turns % long(Matches.size())), message, delivery);
        Socket->Flush();
    }

private:
    void Send(Wire::PeerId peer, Wire::ToRelay message) {
        Socket->Send(peer, Wire::Encode(std::move(message)), Wire::Delivery::Reliable);
    }

    void OnConnect(Wire::PeerId peer, Wire::Address, int) override {
        // Its own game version keeps them away from the measured players. They ask for all the patience there is.
        Send(peer, Wire::Hello{fmt::format("stalled-{}", getpid()), "Stalled", Wire::MaxPatienceSeconds});
        Send(peer, Wire::JoinRandom{1, {{"a", Matches[peer]}}, 2});
    }

    void OnMessage(Wire::PeerId peer, Wire::ByteView bytes) override {
        const std::optional<Wire::ToClient> message = Wire::DecodeToClient(bytes);
        if (message && std::holds_alternative<Wire::JoinFailed>(*message))
            Send(peer, Wire::CreateRoom{1, {2, {{"a", Matches[peer]}}, {"a"}}});
        else if (message && std::holds_alternative<Wire::PlayerEntered>(*message))
            ++Met;
        else if (message && std::holds_alternative<Wire::PlayerLeft>(*message))
            ++Left;
    }

    void OnDisconnect(Wire::PeerId, DisconnectCause) override {}

    std::unique_ptr<Wire::Transport> Socket;
    std::map<Wire::PeerId, int> Matches;
    int& Met;
    int& Left;
    long Turns = 0;
};

} // namespace

/// Stalled players on one socket and their partners on another.
class StalledPlayers::Squad {
public:
    Squad(Wire::Address relay, int serial, int size, Clock::duration lifetime)
        : Size(size), Stalled(relay, serial * SquadSize, size, Met, Left),
          Partners(relay, serial * SquadSize, size, Met, Left), End(Clock::now() + lifetime) {}

    int Players() const { return Size; }
    /// The partners hear of it when the relay lets a stalled player go.
    int Dropped() const { return Left; }
    bool Matched() const { return Met == Size; }
    bool Over() const { return Clock::now() >= End; }

    /// Until they are matched both sides read; after that only the partners do.
    void Step() {
        const Clock::time_point now = Clock::now();
        if (!Matched()) {
            Stalled.Poll();
            Partners.Poll();
            Start = now;
            return;
        }
        static const Wire::Bytes position = Wire::Encode(Wire::Stream{1, {0}});
        static const Wire::Bytes call = BulkyCall();
        const double seconds = std::chrono::duration<double>(now - Start).count();
        Stalled.Speak(position, Wire::Delivery::Droppable, long(seconds * PositionsPerSecond * Size));
        Partners.Speak(call, Wire::Delivery::Reliable, long(seconds * CallsPerSecond * Size));
        if (now >= NextPoll) {
            Partners.Poll();
            NextPoll = now + PollInterval;
        }
    }

private:
    int Size;
    int Met = 0;
    int Left = 0;
    Side Stalled;
    Side Partners;
    Clock::time_point End;
    Clock::time_point Start;
    Clock::time_point NextPoll;
};

StalledPlayers::StalledPlayers(Wire::Address relay, int count) : Relay(relay) {
    // The first ones give way in turn, so that the renewals are spread out.
    const int squads = (count + SquadSize - 1) / SquadSize;
    for (int serial = 0; serial < squads; ++serial)
        Squads.push_back(std::make_unique<Squad>(relay, serial, std::min(SquadSize, count - serial * SquadSize),
                                                 Lifetime * (serial + 1) / squads));
    const auto allMatched = [this] {
        return std::ranges::all_of(Squads, [](const auto& squad) { return squad->Matched(); });
    };
    for (const Clock::time_point end = Clock::now() + MatchingTime; !allMatched() && Clock::now() < end;) {
        for (const auto& squad : Squads)
            squad->Step();
        std::this_thread::sleep_for(50us);
    }
    if (!allMatched())
        throw std::runtime_error("the stalled players found no partners");
    Worker = std::jthread([this](const std::stop_token& stop) { Run(stop); });
}

StalledPlayers::~StalledPlayers() = default;

StalledPlayers::Outcome StalledPlayers::Stop() {
    Worker = {};
    for (const auto& squad : Squads)
        Totals.Dropped += squad->Dropped();
    Squads.clear();
    return Totals;
}

void StalledPlayers::Run(const std::stop_token& stop) {
    for (int serial = int(Squads.size()); !stop.stop_requested(); std::this_thread::sleep_for(1ms))
        for (auto& squad : Squads) {
            squad->Step();
            if (!squad->Over())
                continue;
            Totals.Unmatched += !squad->Matched();
            Totals.Dropped += squad->Dropped();
            ++Totals.Renewed;
            squad = std::make_unique<Squad>(Relay, serial++, squad->Players(), Lifetime);
        }
}
