#include "support/Stranger.h"

#include <gtest/gtest.h>

#include <netinet/in.h>
#include <poll.h>
#include <unistd.h>

using namespace std::chrono_literals;

Stranger::Stranger(std::uint32_t host) : Socket(socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0)) {
    const sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(host)}};
    EXPECT_EQ(bind(Socket, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
}

Stranger::~Stranger() {
    close(Socket);
}

void Stranger::Send(int port, const Wire::Bytes& datagram) const {
    const sockaddr_in to{
        .sin_family = AF_INET, .sin_port = htons(std::uint16_t(port)), .sin_addr = {htonl(0x7f000001)}};
    sendto(Socket, datagram.data(), datagram.size(), 0, reinterpret_cast<const sockaddr*>(&to), sizeof to);
}

std::vector<Wire::Bytes> Stranger::Hear(const std::function<void()>& meanwhile, std::chrono::milliseconds quiet) const {
    std::vector<Wire::Bytes> heard;
    for (auto end = std::chrono::steady_clock::now() + quiet;;) {
        if (meanwhile)
            meanwhile();
        pollfd ready{Socket, POLLIN, 0};
        if (poll(&ready, 1, meanwhile || quiet == 0ms ? 0 : 5) <= 0) {
            if (std::chrono::steady_clock::now() >= end)
                return heard;
            continue;
        }
        Wire::Bytes datagram(4096);
        const ssize_t size = recv(Socket, datagram.data(), datagram.size(), MSG_DONTWAIT);
        if (size < 0)
            continue;
        datagram.resize(std::size_t(size));
        heard.push_back(std::move(datagram));
        end = std::chrono::steady_clock::now() + quiet;
    }
}
