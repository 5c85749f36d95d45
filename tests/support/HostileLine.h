#pragma once

#include "support/UdpForwarder.h"

#include <map>
#include <memory>
#include <mutex>

/// A line to a listener that changes what its callers say as a hostile peer would, knowing the cookie that each was
/// sent, and seals it again. The callers must be behind one socket.
class HostileLine {
public:
    struct Ways {
        /// Every acknowledgement of a message becomes one of a message that was never sent, and each connection
        /// acknowledges another such message every 300 ms: the listener hears from the callers more often than it
        /// would from readers, yet none of them reads. Those of the handshake and of pings pass as they are.
        bool ReadNothing = true;
        /// One-byte messages put on the datagram that finishes each handshake, ahead of the first, which never comes.
        int Riders = 0;
        /// Moves each message so far ahead of its turn that the library throws it away.
        bool SendBeyondTheWindow = false;
    };

    explicit HostileLine(int targetPort, Ways ways);
    ~HostileLine();

    int Port() const { return Line.Port(); }

private:
    struct Connection {
        std::uint32_t Seed = 0;
        std::uint8_t Session = 0;
    };
    struct Seeds {
        std::mutex Guard;
        std::map<std::uint16_t, std::uint32_t> ByCaller; ///< The cookie sent to each of the caller's numbers.
        std::map<std::uint16_t, Connection> ByListener;  ///< By the listener's number.
        std::uint16_t SentTime = 0;                      ///< The listener's clock, as its datagrams last gave it.
    };

    static void Change(Seeds& seeds, Ways ways, std::vector<std::uint8_t>& datagram, bool fromCaller);
    void Feign(std::stop_token stop);

    std::shared_ptr<Seeds> Known = std::make_shared<Seeds>();
    UdpForwarder Line;
    std::jthread Feigning;
};
