#include "HalfOpen.h"

#include "LoopbackSocket.h"

#include "wire-by-hand/HandWritten.h"

#include <sys/socket.h>
#include <unistd.h>

#include <random>

namespace {

using Clock = std::chrono::steady_clock;

/// Each address in a /24 of its own: 127.1.0.1, 127.1.1.1, ..., 127.2.0.1, ...
std::uint32_t StrangerAddress(int number) {
    return 0x7f000001 | std::uint32_t(1 + number / 256) << 16 | std::uint32_t(number % 256) << 8;
}

} // namespace

HalfOpenFlood::HalfOpenFlood(Wire::Address relay, int connects) : Relay(relay), Connects(connects) {
    for (int address = 0; address * PerAddress < connects; ++address)
        Sockets.push_back(BoundSocket(StrangerAddress(address)));
    Worker = std::jthread([this](std::stop_token stop) { Run(stop); });
}

HalfOpenFlood::~HalfOpenFlood() {
    Worker.request_stop();
    Worker.join();
    for (const int socket : Sockets)
        close(socket);
}

void HalfOpenFlood::Run(std::stop_token stop) {
    std::minstd_rand chance(std::random_device{}());
    const Clock::time_point start = Clock::now();
    for (long made = 0; !stop.stop_requested();) {
        // Spread evenly over each renewal, and caught up after a stall.
        const long due = (Clock::now() - start) * Connects / Renewal;
        for (; made < due; ++made) {
            const int connect = int(made % Connects);
            const int round = int(made / Connects);
            const auto peerIndex = std::uint16_t((connect % PerAddress + round * PerAddress) % 4000);
            Send(Sockets[connect / PerAddress],
                 Wire::Handshake::Write(Wire::Handshake::Connect{peerIndex, std::uint32_t(chance()), Wire::Version}));
            ++Counts.Sent;
        }
        for (const int socket : Sockets)
            Hear(socket);
        std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
}

void HalfOpenFlood::Hear(int socket) {
    std::uint8_t datagram[2048];
    for (ssize_t size; (size = recv(socket, datagram, sizeof datagram, 0)) >= 0;) {
        const auto retry = Wire::Handshake::ReadRetry({datagram, std::size_t(size)});
        if (!retry) {
            ++Counts.Answered;
            continue;
        }
        Send(socket, Wire::Handshake::Write(Wire::Handshake::Connect{retry->PeerIndex, retry->Cookie, Wire::Version}));
        ++Counts.Echoed;
    }
}

void HalfOpenFlood::Send(int socket, const std::vector<std::uint8_t>& datagram) const {
    SendTo(socket, Relay, datagram);
}
