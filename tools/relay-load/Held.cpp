#include "Held.h"

#include "LoopbackSocket.h"

#include <sys/socket.h>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

/// 127.40.0.2 to .5, 127.40.1.2 to .5, and so on.
std::uint32_t HolderAddress(int number) {
    const int network = number / HeldHandshakes::AddressesPerNetwork;
    return 0x7f280000 + std::uint32_t(network / 256) * 0x10000 + std::uint32_t(network % 256) * 0x100 +
           std::uint32_t(2 + number % HeldHandshakes::AddressesPerNetwork);
}

} // namespace

HeldHandshakes::HeldHandshakes(Wire::Address relay, int places) : Relay(relay) {
    for (int place = 0; place < places; ++place) {
        if (place % PerAddress == 0)
            Sockets.push_back(BoundSocket(HolderAddress(place / PerAddress)));
        Places.push_back({.Socket = int(Sockets.size() - 1), .PeerIndex = std::uint16_t(place % PerAddress)});
    }
    Worker = std::jthread([this](const std::stop_token& stop) { Run(stop); });
}

HeldHandshakes::~HeldHandshakes() {
    Worker = {};
    for (const int socket : Sockets)
        close(socket);
}

void HeldHandshakes::AwaitHold() const {
    const auto end = Clock::now() + std::chrono::seconds(30);
    for (long before = -1; before != Counts.Welcomed && Clock::now() < end;) {
        before = Counts.Welcomed;
        std::this_thread::sleep_for(std::chrono::seconds(1));
    }
}

void HeldHandshakes::Run(const std::stop_token& stop) {
    const Clock::time_point start = Clock::now();
    for (long moved = 0; !stop.stop_requested(); std::this_thread::sleep_for(std::chrono::microseconds(500))) {
        // Each place makes its move once an interval, spread evenly over it.
        const long due = (Clock::now() - start) * long(Places.size()) / Interval;
        for (; moved < due; ++moved) {
            const Place& place = Places[std::size_t(moved % long(Places.size()))];
            const std::uint32_t id = place.Cookie ? place.Cookie : std::uint32_t(moved);
            Send(Sockets[place.Socket],
                 Wire::Handshake::Write(Wire::Handshake::Connect{place.PeerIndex, id, Wire::Version}));
            if (place.Welcome)
                Send(Sockets[place.Socket], Wire::Handshake::Acknowledgement(*place.Welcome, place.Cookie, 0x4321));
        }
        for (int address = 0; address < int(Sockets.size()); ++address)
            Hear(address);
    }
}

void HeldHandshakes::Hear(int address) {
    std::uint8_t buffer[4096];
    for (ssize_t size; (size = recv(Sockets[address], buffer, sizeof buffer, 0)) >= 0;) {
        const Wire::ByteView datagram(buffer, std::size_t(size));
        const auto retry = Wire::Handshake::ReadRetry(datagram);
        const auto index = retry ? std::optional(retry->PeerIndex) : Wire::Handshake::PeerIndexOf(datagram);
        if (!index || *index >= PerAddress)
            continue;
        Place& place = Places[std::size_t(address * PerAddress + *index)];
        if (retry) {
            place.Cookie = retry->Cookie;
            Send(Sockets[address],
                 Wire::Handshake::Write(Wire::Handshake::Connect{*index, place.Cookie, Wire::Version}));
        } else if (const auto welcome = Wire::Handshake::ReadWelcome(datagram, place.Cookie)) {
            Counts.Welcomed += !place.Welcome;
            place.Welcome = welcome;
        } else if (Wire::Handshake::IsFarewell(datagram, place.Cookie)) {
            Counts.LetGo += place.Welcome.has_value();
            place.Welcome.reset();
        }
    }
}

void HeldHandshakes::Send(int socket, const Wire::Bytes& datagram) {
    SendTo(socket, Relay, datagram);
    ++Counts.Sent;
}
