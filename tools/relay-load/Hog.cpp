#include "Hog.h"

#include "LoopbackSocket.h"

#include "wire-by-hand/HandWritten.h"

#include <sys/socket.h>
#include <unistd.h>

#include <random>
#include <utility>

using namespace std::chrono_literals;

namespace {

/// Longer than the relay keeps an unfinished handshake, after which the place is taken anew.
constexpr auto Lapse = 3100ms;
/// How often a place that is not held is asked for.
constexpr auto Eagerly = 10ms;
/// The numbers that the asks beyond its places go under in turn, each with a cookie of its own.
constexpr std::uint16_t FirstAsk = AddressHog::Places;
constexpr std::uint16_t Asks = 256;

} // namespace

void Hog::Ask(int socket, Slot& slot) {
    slot.LastAsked = Clock::now();
    SendTo(socket, Relay, Wire::Handshake::Write(Wire::Handshake::Connect{slot.Index, slot.Cookie, Wire::Version}));
    ++Counts.Sent;
}

Hog::Heard Hog::Hear(int socket, Slot& slot, Wire::ByteView datagram) {
    if (const auto retry = Wire::Handshake::ReadRetry(datagram)) {
        // Its cookie, or a new one where the one it had grew stale.
        slot.Cookie = retry->Cookie;
        Ask(socket, slot);
        return Heard::Nothing;
    }
    if (Wire::Handshake::ReadWelcome(datagram, slot.Cookie) && !slot.Begun) {
        slot.Begun = Clock::now();
        ++Counts.Welcomed;
        return Heard::Welcome;
    }
    if (Wire::Handshake::IsFarewell(datagram, slot.Cookie)) {
        slot.Begun.reset();
        return Heard::Farewell;
    }
    return Heard::Nothing;
}

AddressHog::AddressHog(Wire::Address relay) : Hog(relay), Socket(BoundSocket(Host)) {
    Worker = std::jthread([this](const std::stop_token& stop) { Run(stop); });
}

AddressHog::~AddressHog() {
    Stop();
    close(Socket);
}

void AddressHog::Run(const std::stop_token& stop) {
    std::minstd_rand chance(std::random_device{}());
    for (std::uint16_t index = 0; index < FirstAsk + Asks; ++index)
        Slots[index] = {.Index = index, .Cookie = std::uint32_t(chance())};
    Clock::time_point lastRound;
    for (std::uint16_t next = 0; !stop.stop_requested(); std::this_thread::sleep_for(500us)) {
        Hear();
        const Clock::time_point now = Clock::now();
        for (std::uint16_t index = 0; index < Places; ++index) {
            Slot& held = Slots[index];
            if (held.Begun && now - *held.Begun > Lapse)
                held.Begun.reset();
            if (!held.Begun && now - held.LastAsked >= Eagerly)
                Ask(Socket, held);
        }
        if (now - lastRound < AskEvery)
            continue;
        lastRound = now;
        Ask(Socket, Slots[std::uint16_t(FirstAsk + next)]);
        next = std::uint16_t((next + 1) % Asks);
        ++Counts.Asked;
    }
}

void AddressHog::Move() {
    close(Socket);
    Socket = BoundSocket(Host);
    for (auto& [index, slot] : Slots)
        slot.Begun.reset();
    ++Counts.Moved;
}

void AddressHog::Hear() {
    std::uint8_t buffer[4096];
    for (ssize_t size; (size = recv(Socket, buffer, sizeof buffer, 0)) >= 0;) {
        const Wire::ByteView datagram(buffer, std::size_t(size));
        const auto retry = Wire::Handshake::ReadRetry(datagram);
        const auto index = retry ? std::optional(retry->PeerIndex) : Wire::Handshake::PeerIndexOf(datagram);
        const auto slot = index ? Slots.find(*index) : Slots.end();
        if (slot == Slots.end())
            continue;
        const Heard heard = Hog::Hear(Socket, slot->second, datagram);
        Counts.Taken += heard == Heard::Welcome && *index >= Places;
        // A place of its own that gave way: its port now waits, so it takes the rest to a new one.
        if (heard == Heard::Farewell && *index < Places)
            return Move();
    }
}

RotatingHog::RotatingHog(Wire::Address relay, int ports) : Hog(relay), Sides(std::size_t(ports)) {
    for (Side& side : Sides)
        side.Socket = BoundSocket(Host);
    Worker = std::jthread([this](const std::stop_token& stop) { Run(stop); });
}

RotatingHog::~RotatingHog() {
    Stop();
    for (const Side& side : Sides)
        close(side.Socket);
}

void RotatingHog::Run(const std::stop_token& stop) {
    std::minstd_rand chance(std::random_device{}());
    for (Side& side : Sides)
        side.Asking.Cookie = std::uint32_t(chance());
    std::size_t next = 0;
    std::uint8_t buffer[4096];
    for (Clock::time_point lastAsk; !stop.stop_requested(); std::this_thread::sleep_for(200us)) {
        for (Side& side : Sides)
            for (ssize_t size; (size = recv(side.Socket, buffer, sizeof buffer, 0)) >= 0;)
                switch (Hear(side.Socket, side.Asking, {buffer, std::size_t(size)})) {
                case Heard::Welcome:
                    ++Counts.Taken;
                    break;
                case Heard::Farewell:
                    ++Counts.Moved;
                    break;
                case Heard::Nothing:
                    break;
                }
        const Clock::time_point now = Clock::now();
        if (now - lastAsk < AskEvery)
            continue;
        lastAsk = now;
        // The next port that holds nothing; one that holds a place keeps it until the relay lets it go.
        for (std::size_t tried = 0; tried < Sides.size(); ++tried) {
            Side& side = Sides[std::exchange(next, (next + 1) % Sides.size())];
            if (side.Asking.Begun && now - *side.Asking.Begun > Lapse)
                side.Asking.Begun.reset();
            if (side.Asking.Begun)
                continue;
            Ask(side.Socket, side.Asking);
            ++Counts.Asked;
            break;
        }
    }
}
