#include "Fresh.h"

#include "wire-by-hand/HandWritten.h"

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <random>
#include <stdexcept>
#include <utility>

namespace {

using Clock = std::chrono::steady_clock;

std::size_t RoundSize() {
    std::size_t size = 0;
    for (const auto& [first, last] : FreshCallers::Ranges)
        size += (last - first + 1) * 256;
    return size;
}

} // namespace

std::uint32_t FreshCallers::HostOf(std::size_t place) {
    for (const auto& [first, last] : Ranges) {
        const std::size_t networks = (last - first + 1) * 256;
        if (place < networks)
            return 0x7f000003 | (first + std::uint32_t(place / 256)) << 16 | std::uint32_t(place % 256) << 8;
        place -= networks;
    }
    return 0;
}

std::optional<std::size_t> FreshCallers::PlaceOf(std::uint32_t host) {
    const std::uint32_t a = host >> 16 & 0xFF, b = host >> 8 & 0xFF;
    std::size_t before = 0;
    for (const auto& [first, last] : Ranges) {
        if (a >= first && a <= last)
            return before + (a - first) * 256 + b;
        before += (last - first + 1) * 256;
    }
    return std::nullopt;
}

FreshCallers::FreshCallers(Wire::Address relay, int perSecond, std::size_t networks, std::chrono::milliseconds resend)
    : Relay(relay), PerSecond(perSecond), Resend(resend),
      Calling(networks > 0 ? std::min(networks, RoundSize()) : RoundSize()) {
    Socket = socket(AF_INET, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    const sockaddr_in any{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_ANY)}};
    const int on = 1;
    const int buffer = 8 << 20;
    if (Socket < 0 || setsockopt(Socket, IPPROTO_IP, IP_PKTINFO, &on, sizeof on) != 0 ||
        bind(Socket, reinterpret_cast<const sockaddr*>(&any), sizeof any) != 0)
        throw std::runtime_error("cannot open a socket that sends from any loopback address");
    setsockopt(Socket, SOL_SOCKET, SO_RCVBUF, &buffer, sizeof buffer);
    sockaddr_in bound{};
    socklen_t length = sizeof bound;
    getsockname(Socket, reinterpret_cast<sockaddr*>(&bound), &length);
    Port = ntohs(bound.sin_port);
    Worker = std::jthread([this](const std::stop_token& stop) { Run(stop); });
}

FreshCallers::~FreshCallers() {
    Worker.request_stop();
    Worker.join();
    close(Socket);
}

void FreshCallers::Run(const std::stop_token& stop) {
    std::minstd_rand chance(std::random_device{}());
    const Clock::time_point start = Clock::now();
    for (long made = 0; !stop.stop_requested();) {
        const Clock::time_point now = Clock::now();
        for (const long due = (now - start) * PerSecond / std::chrono::seconds(1); made < due; ++made) {
            const std::size_t place = std::size_t(made) % Calling.size();
            Caller& caller = Calling[place];
            caller = {HostOf(place), std::uint16_t(chance() % 4000), 0, now, now};
            Send(caller.Host, Wire::Handshake::Write(
                                  Wire::Handshake::Connect{caller.PeerIndex, std::uint32_t(chance()), Wire::Version}));
            Waiting.push_back(place);
            ++Counts.Callers;
        }
        Hear();
        while (!Waiting.empty() && now - Calling[Waiting.front()].Began > Patience)
            Waiting.pop_front();
        // Those who have a cookie and no connection yet echo it again, since a full relay turns them away for now.
        for (const std::size_t place : Waiting) {
            Caller& caller = Calling[place];
            if (caller.Cookie != 0 && !caller.Answered && now - caller.LastSent >= Resend) {
                caller.LastSent = now;
                Send(caller.Host,
                     Wire::Handshake::Write(Wire::Handshake::Connect{caller.PeerIndex, caller.Cookie, Wire::Version}));
                ++Counts.Echoed;
            }
        }
        std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
}

void FreshCallers::Hear() {
    std::uint8_t datagram[2048];
    alignas(cmsghdr) std::uint8_t control[CMSG_SPACE(sizeof(in_pktinfo))];
    for (;;) {
        iovec part{datagram, sizeof datagram};
        msghdr message{.msg_iov = &part, .msg_iovlen = 1, .msg_control = control, .msg_controllen = sizeof control};
        const ssize_t size = recvmsg(Socket, &message, 0);
        if (size < 0)
            return;
        std::optional<std::size_t> place;
        for (cmsghdr* at = CMSG_FIRSTHDR(&message); at; at = CMSG_NXTHDR(&message, at))
            if (at->cmsg_level == IPPROTO_IP && at->cmsg_type == IP_PKTINFO) {
                in_pktinfo info;
                std::memcpy(&info, CMSG_DATA(at), sizeof info);
                place = PlaceOf(ntohl(info.ipi_addr.s_addr));
            }
        if (!place || Calling[*place].Host == 0)
            continue;
        Caller& caller = Calling[*place];
        if (const auto retry = Wire::Handshake::ReadRetry({datagram, std::size_t(size)})) {
            if (caller.Cookie == 0 && retry->PeerIndex == caller.PeerIndex) {
                caller.Cookie = retry->Cookie;
                caller.LastSent = Clock::now();
                Send(caller.Host,
                     Wire::Handshake::Write(Wire::Handshake::Connect{caller.PeerIndex, caller.Cookie, Wire::Version}));
                ++Counts.Echoed;
            }
        } else if (caller.Cookie != 0 && !std::exchange(caller.Answered, true)) {
            ++Counts.Answered;
        }
    }
}

void FreshCallers::Send(std::uint32_t from, Wire::ByteView datagram) const {
    const sockaddr_in to{
        .sin_family = AF_INET, .sin_port = htons(std::uint16_t(Relay.Port)), .sin_addr = {htonl(Relay.Host)}};
    iovec part{const_cast<std::uint8_t*>(datagram.data()), datagram.size()};
    alignas(cmsghdr) std::uint8_t control[CMSG_SPACE(sizeof(in_pktinfo))]{};
    msghdr message{.msg_name = const_cast<sockaddr_in*>(&to),
                   .msg_namelen = sizeof to,
                   .msg_iov = &part,
                   .msg_iovlen = 1,
                   .msg_control = control,
                   .msg_controllen = sizeof control};
    cmsghdr* header = CMSG_FIRSTHDR(&message);
    header->cmsg_level = IPPROTO_IP;
    header->cmsg_type = IP_PKTINFO;
    header->cmsg_len = CMSG_LEN(sizeof(in_pktinfo));
    in_pktinfo info{};
    info.ipi_spec_dst.s_addr = htonl(from);
    std::memcpy(CMSG_DATA(header), &info, sizeof info);
    sendmsg(Socket, &message, 0);
}
