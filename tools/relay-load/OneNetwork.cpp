#include "OneNetwork.h"

#include <fmt/format.h>
#include <unistd.h>

#include <algorithm>
#include <map>
#include <set>
#include <stdexcept>

using namespace std::chrono_literals;

namespace {

using Clock = std::chrono::steady_clock;

/// 127.50.50.2 onwards.
constexpr std::uint32_t FirstHost = 0x7f323202;
constexpr int MostAddresses = 250;
constexpr auto CallAgainAfter = 1s;
/// A player whom the relay turns away hears so within a round trip.
constexpr auto StayedAfter = 2s;

} // namespace

/// The players of one address, behind one socket.
class OneNetwork::Address final : Wire::PeerListener {
public:
    Address(Wire::Address relay, std::uint32_t host, int players, Tally& tally)
        : Socket(Wire::Transport::Open(players, host)), Relay(relay), Players(players), Counts(tally) {
        if (!Socket)
            throw std::runtime_error("cannot open a socket");
    }

    void Step() {
        Socket->Poll(*this);
        const Clock::time_point now = Clock::now();
        for (auto& [peer, since] : Connected)
            if (!In.contains(peer) && now - since >= StayedAfter) {
                In.insert(peer);
                const int in = ++Counts.Staying;
                for (int most = Counts.MostIn; in > most && !Counts.MostIn.compare_exchange_weak(most, in);)
                    ;
            }
        for (; Calling < Players && now >= NextCall; ++Calling, ++Counts.Calls)
            Socket->Connect(Relay);
    }

private:
    void OnConnect(Wire::PeerId peer, Wire::Address, int) override {
        Socket->Send(peer, Wire::Encode(Wire::ToRelay(Wire::Hello{fmt::format("network-{}", getpid()), "Network"})),
                     Wire::Delivery::Reliable);
        Connected[peer] = Clock::now();
    }
    void OnMessage(Wire::PeerId, Wire::ByteView) override {}
    void OnDisconnect(Wire::PeerId peer, DisconnectCause) override {
        Connected.erase(peer);
        if (In.erase(peer))
            --Counts.Staying;
        ++Counts.Refused;
        --Calling;
        NextCall = Clock::now() + CallAgainAfter;
    }

    std::unique_ptr<Wire::Transport> Socket;
    Wire::Address Relay;
    int Players;
    Tally& Counts;
    int Calling = 0;
    std::map<Wire::PeerId, Clock::time_point> Connected;
    std::set<Wire::PeerId> In; ///< Those connected long enough to have heard of any refusal.
    Clock::time_point NextCall;
};

OneNetwork::OneNetwork(Wire::Address relay, int players) {
    for (int address = 0; address * PerAddress < std::min(players, MostAddresses * PerAddress); ++address)
        Addresses.push_back(std::make_unique<Address>(relay, FirstHost + std::uint32_t(address),
                                                      std::min(PerAddress, players - address * PerAddress), Counts));
    Worker = std::jthread([this](const std::stop_token& stop) { Run(stop); });
}

OneNetwork::~OneNetwork() = default;

void OneNetwork::AwaitCrowd() const {
    for (int before = -1; before != Counts.MostIn;) {
        before = Counts.MostIn;
        std::this_thread::sleep_for(5s);
    }
}

void OneNetwork::Run(const std::stop_token& stop) {
    for (; !stop.stop_requested(); std::this_thread::sleep_for(1ms))
        for (const auto& address : Addresses)
            address->Step();
}
