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
        /// Every acknowledgement of a message becomes one of a message that was never sent: the listener hears from
        /// the callers as often as ever, yet none of them reads. Those of the handshake and of pings pass as they are.
        bool ReadNothing = true;
        /// One-byte messages put on the datagram that finishes each handshake, ahead of the first, which never comes.
        int Riders = 0;
        /// Moves each message so far ahead of its turn that the library throws it away.
        bool SendBeyondTheWindow = false;
    };

    explicit HostileLine(int targetPort, Ways ways);

    int Port() const { return Line.Port(); }

private:
    struct Seeds {
        std::mutex Guard;
        std::map<std::uint16_t, std::uint32_t> ByCaller;   ///< The cookie sent to each of the caller's numbers.
        std::map<std::uint16_t, std::uint32_t> ByListener; ///< The same, by the listener's number.
    };

    static void Change(Seeds& seeds, Ways ways, std::vector<std::uint8_t>& datagram, bool fromCaller);

    std::shared_ptr<Seeds> Known = std::make_shared<Seeds>();
    UdpForwarder Line;
};
