#include "BrambleFramework/time/Connection.h"

#include <netdb.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <memory>
#include <system_error>

namespace {

/// Makes a system call, again if a signal interrupts it, and returns its result.
auto Checked(const char* step, auto call) {
    for (;;) {
        if (const auto result = call(); result >= 0)
            return result;
        if (errno != EINTR)
            throw std::system_error(errno == EAGAIN ? ETIMEDOUT : errno, std::generic_category(), step);
    }
}

auto LookUp(const std::string& host, int port) {
    const addrinfo hints{.ai_family = AF_INET};
    addrinfo* found = nullptr;
    if (const int error = getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &found))
        throw std::runtime_error(host + ": " + gai_strerror(error));
    return std::unique_ptr<addrinfo, void (*)(addrinfo*)>(found, freeaddrinfo);
}

} // namespace

Connection::Connection(Protocol protocol)
    : Socket(Checked("socket", [protocol] {
          return socket(AF_INET, (protocol == Protocol::Udp ? SOCK_DGRAM : SOCK_STREAM) | SOCK_CLOEXEC, 0);
      })) {}

// Delegating makes the destructor close the socket when a step below throws.
Connection::Connection(const std::string& host, int port, Protocol protocol, int timeout) : Connection(protocol) {
    const timeval limit{.tv_sec = timeout / 1000, .tv_usec = timeout % 1000 * 1000};
    for (const int option : {SO_RCVTIMEO, SO_SNDTIMEO})
        Checked("time-out", [&] { return setsockopt(Socket, SOL_SOCKET, option, &limit, sizeof limit); });
    const auto address = LookUp(host, port);
    Checked("connect", [&] { return connect(Socket, address->ai_addr, address->ai_addrlen); });
}

Connection::~Connection() {
    close(Socket);
}

void Connection::Send(std::span<const std::uint8_t> data) {
    Checked("send", [&] { return send(Socket, data.data(), data.size(), MSG_NOSIGNAL); });
}

std::size_t Connection::Receive(std::span<std::uint8_t> buffer) {
    return Checked("receive", [&] { return recv(Socket, buffer.data(), buffer.size(), 0); });
}
