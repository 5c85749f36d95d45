#include "platform/multiplayer/wire/Fragments.h"

#include <arpa/inet.h>
#include <enet/enet.h>
#include <gtest/gtest.h>

using namespace Wire;

namespace {

/// A datagram of connection 3 as the library writes one, checksum and all, of the commands given.
class Datagram {
public:
    explicit Datagram(bool timed) {
        Append(htons(std::uint16_t(3 | (timed ? ENET_PROTOCOL_HEADER_FLAG_SENT_TIME : 0))));
        if (timed)
            Append(std::uint16_t(0));
        Append(std::uint32_t(0));
    }

    template <class Value>
    Datagram& Append(Value value) {
        const auto* raw = reinterpret_cast<const std::uint8_t*>(&value);
        Bytes.insert(Bytes.end(), raw, raw + sizeof value);
        return *this;
    }
    Datagram& Acknowledge() { return Append(ENetProtocolAcknowledge{{ENET_PROTOCOL_COMMAND_ACKNOWLEDGE, 0, 0}, 0, 0}); }
    /// With a payload that looks like a piece, which is not read as one.
    Datagram& Reliable() {
        Append(ENetProtocolSendReliable{{ENET_PROTOCOL_COMMAND_SEND_RELIABLE, 0, 0}, htons(sizeof Piece(7))});
        return Append(Piece(7));
    }
    Datagram& Fragment(std::uint8_t command, std::uint32_t number) { return Append(Piece(number, command)); }

    std::vector<std::uint8_t> Bytes;

private:
    static ENetProtocolSendFragment Piece(std::uint32_t number,
                                          std::uint8_t command = ENET_PROTOCOL_COMMAND_SEND_FRAGMENT) {
        return {{command, 0, 0}, 0, 0, htonl(4), htonl(number), htonl(4096), 0};
    }
};

TEST(Fragments, AreFoundAmongTheCommandsOfADatagram) {
    struct Case {
        const char* Name;
        Datagram Built;
        std::optional<std::uint32_t> Number;
    };
    Datagram cut = Datagram(false).Acknowledge().Fragment(ENET_PROTOCOL_COMMAND_SEND_FRAGMENT, 1);
    cut.Bytes.pop_back();
    const std::vector<Case> cases{
        {"none", Datagram(false).Acknowledge().Reliable(), std::nullopt},
        {"first", Datagram(false).Fragment(ENET_PROTOCOL_COMMAND_SEND_FRAGMENT, 0), 0},
        {"after others, timed",
         Datagram(true).Acknowledge().Reliable().Fragment(ENET_PROTOCOL_COMMAND_SEND_FRAGMENT, 2), 2},
        {"unreliable", Datagram(false).Fragment(ENET_PROTOCOL_COMMAND_SEND_UNRELIABLE_FRAGMENT, 1), 1},
        {"cut short, which the library does not read either", cut, std::nullopt},
    };
    for (const Case& test : cases) {
        EXPECT_EQ(FragmentNumber(test.Built.Bytes), test.Number) << test.Name;
        EXPECT_EQ(CarriesFragment(test.Built.Bytes), test.Number.has_value()) << test.Name;
    }
}

} // namespace
