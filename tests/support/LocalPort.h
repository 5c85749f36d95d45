#pragma once

#include <gtest/gtest.h>

#include <netinet/in.h>
#include <unistd.h>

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

/// What a time server answers, given the eight bytes of its clock.
inline std::string NtpReply(const std::string& transmitTime) {
    return std::string(40, '\1') + transmitTime;
}
