#include "support/UdpForwarder.h"

#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <utility>
#include <vector>

namespace {

constexpr long HeaderBytes = 28;
/// Read from one socket before the others have their turn, so that a busy caller is not held up datagram by datagram.
constexpr int Batch = 64;
constexpr int BufferBytes = 4 << 20;

sockaddr_in LoopbackAddress(int port) {
    return {.sin_family = AF_INET, .sin_port = htons(std::uint16_t(port)), .sin_addr = {htonl(INADDR_LOOPBACK)}};
}

int BoundSocket(int port) {
    const int socket = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    const sockaddr_in address = LoopbackAddress(port);
    bind(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address);
    for (const int option : {SO_RCVBUF, SO_SNDBUF})
        setsockopt(socket, SOL_SOCKET, option, &BufferBytes, sizeof BufferBytes);
    return socket;
}

struct Caller {
    sockaddr_in Address;
    int Upstream;
};

} // namespace

UdpForwarder::UdpForwarder(int targetPort, Filter drops, bool start, Tamper tamper)
    : Socket(BoundSocket(0)), Target(targetPort), Drops(std::move(drops)), Changes(std::move(tamper)) {
    sockaddr_in address{};
    socklen_t size = sizeof address;
    getsockname(Socket, reinterpret_cast<sockaddr*>(&address), &size);
    Listening = ntohs(address.sin_port);
    if (start)
        Start();
}

UdpForwarder::~UdpForwarder() {
    if (Worker.joinable()) {
        Worker.request_stop();
        Worker.join();
    }
    close(Socket);
}

void UdpForwarder::Start() {
    Worker = std::jthread([this](std::stop_token stop) { Run(stop); });
}

void UdpForwarder::CutFor(Way way, std::chrono::steady_clock::duration length) {
    MendAt = (std::chrono::steady_clock::now() + length).time_since_epoch().count();
    CutTo = way != Way::FromTarget;
    CutFrom = way != Way::ToTarget;
}

void UdpForwarder::Inject(std::vector<std::uint8_t> datagram) {
    const std::scoped_lock lock(Guard);
    Injected.push_back(std::move(datagram));
}

void UdpForwarder::Pass(int from, std::span<const std::uint8_t> datagram, std::uint32_t host, std::uint16_t port) {
    const auto delay = std::chrono::steady_clock::duration(DelayBy.load());
    if (delay.count() > 0) {
        Delayed.push_back(
            {std::chrono::steady_clock::now() + delay, from, {datagram.begin(), datagram.end()}, host, port});
        return;
    }
    const sockaddr_in to{.sin_family = AF_INET, .sin_port = port, .sin_addr = {host}};
    sendto(from, datagram.data(), datagram.size(), 0, reinterpret_cast<const sockaddr*>(&to), sizeof to);
}

void UdpForwarder::PassDue() {
    for (; !Delayed.empty() && Delayed.front().At <= std::chrono::steady_clock::now(); Delayed.pop_front()) {
        const Due& due = Delayed.front();
        const sockaddr_in to{.sin_family = AF_INET, .sin_port = due.Port, .sin_addr = {due.Host}};
        sendto(due.From, due.Datagram.data(), due.Datagram.size(), 0, reinterpret_cast<const sockaddr*>(&to),
               sizeof to);
    }
}

void UdpForwarder::Run(std::stop_token stop) {
    std::vector<Caller> callers;
    std::array<std::uint8_t, 65536> datagram;
    std::vector<std::uint8_t> changed;
    // The datagram as it goes on.
    const auto changedOf = [&](std::span<const std::uint8_t> read, ssize_t length,
                               bool fromCaller) -> std::span<const std::uint8_t> {
        if (!Changes)
            return read.first(std::size_t(length));
        changed.assign(read.begin(), read.begin() + length);
        Changes(changed, fromCaller);
        return changed;
    };
    const sockaddr_in target = LoopbackAddress(Target);
    while (!stop.stop_requested()) {
        if (const auto mend = MendAt.load();
            mend != 0 && std::chrono::steady_clock::now().time_since_epoch().count() >= mend) {
            MendAt = 0;
            Cut(false);
        }
        std::vector<pollfd> waits{{Socket, POLLIN, 0}};
        for (const Caller& caller : callers)
            waits.push_back({caller.Upstream, POLLIN, 0});
        {
            const std::scoped_lock lock(Guard);
            for (const auto& injected : std::exchange(Injected, {}))
                for (const Caller& caller : callers)
                    sendto(caller.Upstream, injected.data(), injected.size(), 0,
                           reinterpret_cast<const sockaddr*>(&target), sizeof target);
        }
        PassDue();
        if (poll(waits.data(), waits.size(), Delayed.empty() ? 5 : 1) <= 0)
            continue;

        for (int count = 0; count < Batch && (waits[0].revents & POLLIN); ++count) {
            sockaddr_in from{};
            socklen_t size = sizeof from;
            const ssize_t length = recvfrom(Socket, datagram.data(), datagram.size(), MSG_DONTWAIT,
                                            reinterpret_cast<sockaddr*>(&from), &size);
            if (length < 0)
                break;
            auto caller = std::ranges::find_if(callers, [&](const Caller& known) {
                return known.Address.sin_port == from.sin_port && known.Address.sin_addr.s_addr == from.sin_addr.s_addr;
            });
            if (caller == callers.end())
                caller = callers.insert(callers.end(), {from, BoundSocket(0)});
            const bool dropped = Drops && Drops(std::span(datagram).first(std::size_t(length)));
            if (CutTo || dropped)
                continue;
            FromCallers += length + HeaderBytes;
            Pass(caller->Upstream, changedOf(datagram, length, true), target.sin_addr.s_addr, target.sin_port);
        }
        for (std::size_t index = 1; index < waits.size() && index <= callers.size(); ++index) {
            if (!(waits[index].revents & POLLIN))
                continue;
            const Caller& caller = callers[index - 1];
            for (int count = 0; count < Batch; ++count) {
                const ssize_t length = recv(caller.Upstream, datagram.data(), datagram.size(), MSG_DONTWAIT);
                if (length < 0)
                    break;
                if (CutFrom) {
                    ++Dropped;
                    continue;
                }
                ToCallers += length + HeaderBytes;
                Pass(Socket, changedOf(datagram, length, false), caller.Address.sin_addr.s_addr,
                     caller.Address.sin_port);
            }
        }
    }
    for (const Caller& caller : callers)
        close(caller.Upstream);
}
