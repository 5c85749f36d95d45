#include "platform/multiplayer/wire/Inbox.h"

#include <arpa/inet.h>
#include <dlfcn.h>
#include <enet/enet.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

namespace Wire {
namespace {

constexpr std::uint32_t LoopbackHost = 0x7F000001;
/// Read from the socket at once, each into a buffer one byte longer than a datagram may be, to tell one that is longer.
constexpr std::size_t ReadAtOnce = 32;
/// Room for as many as come between two polls in a match, kept while nothing waits.
constexpr std::uint32_t KeptSlots = 256;
/// Where the table of senders is full, a new one waits after all that are told apart.
constexpr double Unknown = 1e300;

thread_local Inbox* Current = nullptr;

} // namespace

Inbox::Inbox(int socket, std::size_t datagramBytes, int perAddress, int perNetwork)
    : Socket(socket), DatagramBytes(datagramBytes), PerAddress(std::max(perAddress, 1)),
      PerNetwork(std::max(perNetwork, 1)) {}

void Inbox::Gather() {
    const Clock::time_point now = Clock::now();
    Forget(now);
    const std::size_t bufferBytes = DatagramBytes + 1;
    std::vector<std::uint8_t>& buffers = Reading;
    if (buffers.empty())
        buffers.resize(ReadAtOnce * bufferBytes);
    std::array<mmsghdr, ReadAtOnce> headers{};
    std::array<iovec, ReadAtOnce> pieces{};
    std::array<sockaddr_in, ReadAtOnce> senders{};
    for (;;) {
        for (std::size_t index = 0; index < ReadAtOnce; ++index) {
            pieces[index] = {buffers.data() + index * bufferBytes, bufferBytes};
            headers[index].msg_hdr = {};
            headers[index].msg_hdr.msg_name = &senders[index];
            headers[index].msg_hdr.msg_namelen = sizeof(sockaddr_in);
            headers[index].msg_hdr.msg_iov = &pieces[index];
            headers[index].msg_hdr.msg_iovlen = 1;
        }
        const int read = recvmmsg(Socket, headers.data(), ReadAtOnce, MSG_DONTWAIT, nullptr);
        if (read <= 0)
            return;
        for (int index = 0; index < read; ++index) {
            const mmsghdr& header = headers[std::size_t(index)];
            const sockaddr_in& sender = senders[std::size_t(index)];
            const std::size_t length = header.msg_len;
            const std::uint32_t host = ntohl(sender.sin_addr.s_addr);
            const std::uint16_t port = ntohs(sender.sin_port);
            const double key = Charge(host, port, length, now);
            // Longer than any that is agreed: nothing in it would be read.
            if (length > DatagramBytes || (header.msg_hdr.msg_flags & MSG_TRUNC) ||
                header.msg_hdr.msg_namelen != sizeof(sockaddr_in) || sender.sin_family != AF_INET) {
                Release(host, port);
                continue;
            }
            if (Queue.size() >= MostWaiting) {
                // What costs most goes: the new one, if nothing waiting costs more.
                const auto costliest = std::prev(Queue.end());
                if (key >= costliest->Key) {
                    Release(host, port);
                    continue;
                }
                Drop(costliest);
            }
            if (Free.empty()) {
                Free.push_back(std::uint32_t(Slots.size()));
                Slots.emplace_back().Bytes.resize(DatagramBytes);
            }
            const std::uint32_t slot = Free.back();
            Free.pop_back();
            Datagram& datagram = Slots[slot];
            datagram.Host = host;
            datagram.Port = port;
            datagram.Length = std::uint16_t(length);
            std::memcpy(datagram.Bytes.data(), buffers.data() + std::size_t(index) * bufferBytes, length);
            Queue.insert({key, Arrivals++, slot});
        }
        if (read < int(ReadAtOnce))
            return;
    }
}

void Inbox::Open(std::size_t datagrams) {
    Allowed = datagrams;
    Current = this;
}

void Inbox::Close() {
    Allowed = 0;
    if (Current == this)
        Current = nullptr;
}

Inbox* Inbox::Serving(int socket) {
    return Current && Current->Socket == socket ? Current : nullptr;
}

bool Inbox::Serves() {
    return dlsym(RTLD_NEXT, "enet_socket_receive") &&
           dlsym(RTLD_DEFAULT, "enet_socket_receive") == reinterpret_cast<void*>(&enet_socket_receive);
}

int Inbox::Take(std::uint32_t& host, std::uint16_t& port, void* into, std::size_t room) {
    if (Allowed == 0 || Queue.empty())
        return 0;
    --Allowed;
    const auto first = Queue.begin();
    const Datagram& datagram = Slots[first->Slot];
    host = htonl(datagram.Host);
    port = datagram.Port;
    const std::size_t length = std::min<std::size_t>(datagram.Length, room);
    std::memcpy(into, datagram.Bytes.data(), length);
    Drop(first);
    return int(length);
}

double Inbox::Faded(Cost& cost, Clock::time_point now) {
    const double seconds = std::chrono::duration<double>(now - cost.At).count();
    cost.At = now;
    if (seconds > 0)
        cost.Bytes *= std::exp2(-seconds);
    return cost.Bytes;
}

double Inbox::Charge(std::uint32_t host, std::uint16_t port, std::size_t bytes, Clock::time_point now) {
    // What the group has cost with these bytes, for every `per` of them; `Unknown` if it cannot be told apart.
    const auto charge = [&](auto& table, auto key, double per) {
        auto found = table.find(key);
        if (found == table.end()) {
            if (table.size() >= MostKnown)
                return std::pair(Unknown, static_cast<Cost*>(nullptr));
            found = table.emplace(key, Cost{.At = now}).first;
        }
        Faded(found->second, now);
        return std::pair((found->second.Bytes += double(bytes)) / per, &found->second);
    };
    auto [key, own] = charge(Senders, SenderKey(host, port), 1.0);
    if (!own)
        return Unknown;
    // 127.0.0.1 is all the players of one machine, each its own sender.
    if (host != LoopbackHost)
        key = std::max({key, charge(Addresses, host, PerAddress).first, charge(Networks, host >> 8, PerNetwork).first});
    // Its datagrams keep their order, though what it has cost fades between them.
    if (own->Waiting > 0)
        key = std::max(key, own->LastKey);
    own->LastKey = key;
    ++own->Waiting;
    return key;
}

void Inbox::Release(std::uint32_t host, std::uint16_t port) {
    if (const auto found = Senders.find(SenderKey(host, port)); found != Senders.end() && found->second.Waiting > 0)
        --found->second.Waiting;
}

void Inbox::Drop(std::set<Turn>::iterator turn) {
    const Datagram& datagram = Slots[turn->Slot];
    Release(datagram.Host, datagram.Port);
    Free.push_back(turn->Slot);
    Queue.erase(turn);
}

void Inbox::Forget(Clock::time_point now) {
    if (now - LastForgotten < std::chrono::seconds(1))
        return;
    LastForgotten = now;
    // What has faded to less than a byte is forgotten, unless the sender has datagrams waiting.
    const auto forget = [now](auto& table) {
        for (auto entry = table.begin(); entry != table.end();)
            entry = Faded(entry->second, now) < 1 && entry->second.Waiting == 0 ? table.erase(entry) : std::next(entry);
    };
    forget(Senders);
    forget(Addresses);
    forget(Networks);
    // What a flood made room for goes back once nothing waits.
    if (Queue.empty() && Slots.size() > KeptSlots) {
        Slots.resize(KeptSlots);
        Slots.shrink_to_fit();
        Free.clear();
        for (std::uint32_t slot = 0; slot < KeptSlots; ++slot)
            Free.push_back(slot);
    }
}

} // namespace Wire

// The library reads every datagram through this one function, which the program's own definition here stands in for:
// a listener's socket is read from its inbox while it is served, and any other as the library reads it.
extern "C" int enet_socket_receive(ENetSocket socket, ENetAddress* address, ENetBuffer* buffers, std::size_t count) {
    // The library reads into one buffer.
    if (Wire::Inbox* inbox = Wire::Inbox::Serving(socket); inbox && address && count == 1)
        return inbox->Take(address->host, address->port, buffers->data, buffers->dataLength);
    using Receive = int (*)(ENetSocket, ENetAddress*, ENetBuffer*, std::size_t);
    static const auto library = reinterpret_cast<Receive>(dlsym(RTLD_NEXT, "enet_socket_receive"));
    return library(socket, address, buffers, count);
}
