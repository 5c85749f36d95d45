#include "support/HostileLine.h"

#include "platform/multiplayer/wire/Commands.h"
#include "wire-by-hand/HandWritten.h"

#include <arpa/inet.h>
#include <enet/enet.h>

#include <cstddef>
#include <cstring>
#include <thread>

using namespace Wire;

namespace {

constexpr std::uint8_t SystemChannel = 0xFF;
/// Far from any number that the listener has used.
constexpr std::uint16_t NeverSent = 0x4000;
/// Seven windows of 4,096 ahead, where the library neither keeps nor acknowledges a message.
constexpr std::uint16_t BeyondTheWindow = 0x7000;

using Wire::Handshake::Read16;
using Wire::Handshake::Write16;

/// One-byte reliable messages on the first channel, from the second on, as many as the library takes in a datagram.
void AddRiders(std::vector<std::uint8_t>& datagram, int riders) {
    for (int rider = 0;
         rider < riders && datagram.size() + sizeof(ENetProtocolSendReliable) + 1 <= ENET_PROTOCOL_MAXIMUM_MTU;
         ++rider) {
        const ENetProtocolSendReliable command{
            {int(ENET_PROTOCOL_COMMAND_SEND_RELIABLE) | int(ENET_PROTOCOL_COMMAND_FLAG_ACKNOWLEDGE), 0,
             htons(std::uint16_t(rider + 2))},
            htons(1)};
        const auto* raw = reinterpret_cast<const std::uint8_t*>(&command);
        datagram.insert(datagram.end(), raw, raw + sizeof command);
        datagram.push_back(1);
    }
}

} // namespace

HostileLine::HostileLine(int targetPort, Ways ways)
    : Line(targetPort, {}, true, [seeds = Known, ways](std::vector<std::uint8_t>& datagram, bool fromCaller) {
          Change(*seeds, ways, datagram, fromCaller);
      }) {
    if (ways.ReadNothing)
        Feigning = std::jthread([this, ways](std::stop_token stop) { Feign(stop, ways.ReadOneEvery); });
}

HostileLine::~HostileLine() {
    if (Feigning.joinable()) {
        Feigning.request_stop();
        Feigning.join();
    }
}

void HostileLine::Feign(std::stop_token stop, std::chrono::milliseconds readOneEvery) {
    using Clock = std::chrono::steady_clock;
    Clock::time_point nextRead = Clock::now() + readOneEvery;
    while (!stop.stop_requested()) {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        const bool reads = readOneEvery > readOneEvery.zero() && Clock::now() >= nextRead;
        if (reads)
            nextRead += readOneEvery;
        const std::scoped_lock lock(Known->Guard);
        for (auto& [index, connection] : Known->ByListener) {
            std::uint16_t acknowledged = NeverSent;
            if (reads && !connection.Unacknowledged.empty())
                acknowledged = connection.Unacknowledged.extract(connection.Unacknowledged.begin()).value();
            Line.Inject(Handshake::Acknowledgement({index, connection.Session, Known->SentTime}, connection.Seed,
                                                   acknowledged));
        }
    }
}

void HostileLine::Change(Seeds& seeds, Ways ways, std::vector<std::uint8_t>& datagram, bool fromCaller) {
    const std::scoped_lock lock(seeds.Guard);
    if (!fromCaller) {
        if (datagram.size() >= sizeof(ENetProtocolHeader) &&
            (Read16(datagram, 0) & ENET_PROTOCOL_HEADER_FLAG_SENT_TIME))
            seeds.SentTime = Read16(datagram, offsetof(ENetProtocolHeader, sentTime));
        if (const std::optional<Handshake::Retry> retry = Handshake::ReadRetry(datagram)) {
            seeds.ByCaller[retry->PeerIndex] = retry->Cookie;
            return;
        }
        const std::optional<std::uint16_t> caller = Handshake::PeerIndexOf(datagram);
        if (!caller || !seeds.ByCaller.contains(*caller))
            return;
        ForEachCommand(datagram, [&](const Command& command) {
            if (command.Number == ENET_PROTOCOL_COMMAND_VERIFY_CONNECT)
                seeds.ByListener[Read16(datagram, command.At + offsetof(ENetProtocolVerifyConnect, outgoingPeerID))] = {
                    seeds.ByCaller[*caller],
                    datagram[command.At + offsetof(ENetProtocolVerifyConnect, outgoingSessionID)]};
            return true;
        });
        for (auto& [index, connection] : seeds.ByListener)
            if (connection.Seed == seeds.ByCaller[*caller])
                ForEachCommand(datagram, [&](const Command& command) {
                    if (command.Number == ENET_PROTOCOL_COMMAND_SEND_RELIABLE && command.Channel != SystemChannel)
                        connection.Unacknowledged.insert(command.ReliableSequence);
                    return true;
                });
        return;
    }
    const std::optional<std::uint16_t> listener = Handshake::PeerIndexOf(datagram);
    const auto seed = listener ? seeds.ByListener.find(*listener) : seeds.ByListener.end();
    if (seed == seeds.ByListener.end())
        return;
    bool finishes = false;
    ForEachCommand(datagram, [&](const Command& command) {
        const std::size_t sequence = command.At + offsetof(ENetProtocolCommandHeader, reliableSequenceNumber);
        if (command.Number == ENET_PROTOCOL_COMMAND_SEND_RELIABLE && command.Channel != SystemChannel &&
            ways.SendBeyondTheWindow)
            Write16(datagram, sequence, std::uint16_t(Read16(datagram, sequence) + BeyondTheWindow));
        if (command.Number != ENET_PROTOCOL_COMMAND_ACKNOWLEDGE)
            return true;
        const std::size_t acknowledged = command.At + offsetof(ENetProtocolAcknowledge, receivedReliableSequenceNumber);
        // The verify is the listener's first reliable command, and only its acknowledgement finishes the handshake.
        if (command.Channel == SystemChannel)
            finishes |= Read16(datagram, acknowledged) == 1;
        else if (ways.ReadNothing)
            Write16(datagram, acknowledged, std::uint16_t(Read16(datagram, acknowledged) + NeverSent));
        return true;
    });
    if (finishes)
        AddRiders(datagram, ways.Riders);
    Handshake::Reseal(datagram, seed->second.Seed);
}
