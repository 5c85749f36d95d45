#pragma once

#include "BrambleFramework/time/ServerTime.h"

#include <gtest/gtest.h>

#include <netinet/in.h>
#include <unistd.h>

#include <algorithm>
#include <random>
#include <string>

/// A socket on a free port of this machine.
class LocalPort {
public:
    explicit LocalPort(int type) : Socket(socket(AF_INET, type | SOCK_CLOEXEC, 0)) {
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        EXPECT_EQ(bind(Socket, reinterpret_cast<sockaddr*>(&address), size), 0);
        getsockname(Socket, reinterpret_cast<sockaddr*>(&address), &size);
        Number = ntohs(address.sin_port);
        if (type == SOCK_STREAM)
            listen(Socket, 4);
    }
    ~LocalPort() { close(Socket); }

    /// Waits for a request, and answers it unless `reply` is empty.
    void AnswerDatagram(std::string_view reply) const {
        std::string request(100, '?');
        sockaddr peer;
        socklen_t size = sizeof peer;
        request.resize(recvfrom(Socket, request.data(), request.size(), 0, &peer, &size));
        EXPECT_EQ(request, "\x1B" + std::string(47, '\0'));
        if (!reply.empty())
            sendto(Socket, reply.data(), reply.size(), 0, &peer, size);
    }

    /// Waits for a caller, and sends `reply` once or until the caller hangs up.
    void AnswerStream(std::string_view reply, bool endlessly = false) const {
        const int caller = accept(Socket, nullptr, nullptr);
        while (send(caller, reply.data(), reply.size(), MSG_NOSIGNAL) > 0 && endlessly) {
        }
        close(caller);
    }

    int Socket;
    int Number;
};

/// The eight bytes of a time server's clock at `time`, plus `fraction` of 2^-32 s. Its seconds count round every 2^32.
inline std::string NtpClock(DateTime time, std::uint32_t fraction = 0) {
    const std::int64_t seconds = (time - ServerTime::NtpBase()).Ticks / TimeSpan::TicksPerSecond;
    const std::uint32_t bytes[] = {htonl(std::uint32_t(seconds)), htonl(fraction)};
    return {reinterpret_cast<const char*>(bytes), sizeof bytes};
}

/// A day past the latest time that a time server is believed.
inline DateTime TooFarAhead() {
    return std::max(ServerTime::BuildDay(), DateTime::UtcNow()) + ServerTime::LongestLead + TimeSpan::FromDays(1);
}

/// Bytes of no meaning, alike in every run.
inline std::string Noise(std::size_t count, unsigned seed) {
    std::mt19937 draw(seed);
    std::string bytes(count, '\0');
    std::ranges::generate(bytes, [&] { return char(draw()); });
    return bytes;
}

/// What a time server answers, given the eight bytes of its clock. The header's first byte is that of a server in step
/// (version 3, mode 4) and the second its stratum.
inline std::string NtpReply(const std::string& transmitTime, std::string_view header = "\x1C\x02") {
    return std::string(header) + std::string(40 - header.size(), '\1') + transmitTime;
}
