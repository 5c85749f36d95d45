#pragma once

#include "platform/multiplayer/wire/Handshake.h"

#include <functional>

/// Datagrams of a connection written and read by hand, as a caller of any conduct would: for tests and tools that
/// play hostile peers. Nothing that ships needs them.
namespace Wire::Handshake {

/// A number of the datagram's, in the byte order of the host.
std::uint16_t Read16(ByteView datagram, std::size_t at);
/// Writes a number into the datagram, in the order it travels in.
void Write16(Bytes& datagram, std::size_t at, std::uint16_t value);

/// What the listener's first answer to an admitted connect tells the caller.
struct Welcome {
    std::uint16_t PeerIndex = 0; ///< The listener's number for the connection.
    std::uint8_t Session = 0;    ///< What the caller's datagrams must name.
    std::uint16_t SentTime = 0;  ///< The listener's clock as it sent the answer.
    std::uint16_t Sequence = 0;  ///< The answer's own number, which the caller acknowledges to finish the handshake.
};

/// A connect as the library's own would be, for one channel.
Bytes Write(const Connect& connect);
/// The welcome in a datagram for the connection that was asked for with `connectId`.
std::optional<Welcome> ReadWelcome(ByteView datagram, std::uint32_t connectId);
/// Whether a datagram for the connection that was asked for with `connectId` ends it.
bool IsFarewell(ByteView datagram, std::uint32_t connectId);
/// The caller's acknowledgement of the listener's reliable message of that number, which need never have been sent.
Bytes Acknowledgement(const Welcome& welcome, std::uint32_t connectId, std::uint16_t sequence);

/// One command of a datagram from the listener, as the caller reads it, with the time the datagram names.
struct Heard {
    std::uint8_t Number = 0;
    bool Acknowledge = false; ///< Whether the listener waits for it to be acknowledged.
    std::uint8_t Channel = 0;
    std::uint16_t Sequence = 0;
    std::uint16_t SentTime = 0;
    ByteView Payload;
    std::size_t At = 0; ///< Where the command begins in the datagram.
    /// Of an acknowledgement: the caller's message that it acknowledges.
    std::uint16_t Acknowledged = 0;
    /// Of a farewell: what it says, the cause.
    std::uint32_t Data = 0;
};

/// Visits the commands of an intact datagram of the connection asked for with `connectId`; false if it is not one.
bool ReadDatagram(ByteView datagram, std::uint32_t connectId, const std::function<void(const Heard&)>& visit);

/// A datagram of the caller's, with any commands in any order, addressed and sealed as the listener checks it.
class Written {
public:
    Written(const Welcome& welcome, std::uint32_t connectId) : To(welcome), ConnectId(connectId) {}

    Written& Acknowledge(std::uint8_t channel, std::uint16_t sequence, std::uint16_t sentTime);
    /// A reliable message on the one channel, of any number, ahead of its turn or not.
    Written& Reliable(std::uint16_t sequence, ByteView payload);
    /// Hangs up without waiting for an answer.
    Written& Farewell();
    /// Commands as they are, whole or not.
    Written& Raw(ByteView commands);
    std::size_t Size() const { return Commands.size() + HeaderBytes; }
    bool Empty() const { return Commands.empty(); }
    Bytes Sealed() const;

    static constexpr std::size_t HeaderBytes = 2 + 2 + 4;

private:
    Welcome To;
    std::uint32_t ConnectId;
    Bytes Commands;
};

} // namespace Wire::Handshake
