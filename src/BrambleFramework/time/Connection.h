#pragma once

#include <cstdint>
#include <span>
#include <string>

/// A blocking IPv4 socket to one peer. Every failure is a `std::runtime_error` that describes it.
class Connection {
public:
    enum class Protocol { Udp, Tcp };

    /// `timeout`, in milliseconds, bounds each send and each receive, but not the name lookup.
    Connection(const std::string& host, int port, Protocol protocol, int timeout);
    Connection(const Connection&) = delete;
    ~Connection();

    void Send(std::span<const std::uint8_t> data);
    /// How many bytes came; 0 once the peer has closed a stream.
    std::size_t Receive(std::span<std::uint8_t> buffer);

private:
    explicit Connection(Protocol protocol);

    int Socket;
};
