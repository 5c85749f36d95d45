#pragma once

#include "platform/multiplayer/wire/Codec.h"

#include <chrono>
#include <functional>

/// A caller who writes its datagrams by hand, from any loopback address.
class Stranger {
public:
    explicit Stranger(std::uint32_t host);
    Stranger(const Stranger&) = delete;
    ~Stranger();

    void Send(int port, const Wire::Bytes& datagram) const;
    /// What arrives until nothing has for `quiet`, with `meanwhile` called between reads.
    std::vector<Wire::Bytes> Hear(const std::function<void()>& meanwhile = {},
                                  std::chrono::milliseconds quiet = std::chrono::milliseconds(100)) const;

private:
    int Socket;
};
