#include "wire-by-hand/HandWritten.h"

#include <gtest/gtest.h>

#include <enet/enet.h>

using namespace Wire;

// The commands after a message are found only by stepping over its payload too.
TEST(HandWritten, FindsAFarewellOrAWelcomeBehindMessagesWithPayloads) {
    constexpr std::uint32_t connectId = 0x5eed;
    const Handshake::Welcome to{.PeerIndex = 3, .Session = 1, .SentTime = 7, .Sequence = 1};
    const Bytes five{1, 2, 3, 4, 5};
    const Bytes farewell = Handshake::Written(to, connectId).Reliable(1, five).Reliable(2, {}).Farewell().Sealed();
    EXPECT_TRUE(Handshake::IsFarewell(farewell, connectId));
    EXPECT_FALSE(Handshake::IsFarewell(farewell, connectId + 1)) << "sealed for another connection";
    EXPECT_FALSE(Handshake::IsFarewell(Handshake::Written(to, connectId).Reliable(1, five).Sealed(), connectId));

    // A listener's welcome after a message, as a caller reads it.
    Bytes welcome = Handshake::Written(to, connectId).Reliable(1, five).Sealed();
    const ENetProtocolVerifyConnect verify{.header = {ENET_PROTOCOL_COMMAND_VERIFY_CONNECT, 0xFF, htons(4)},
                                           .outgoingPeerID = htons(9),
                                           .outgoingSessionID = 2};
    const auto* raw = reinterpret_cast<const std::uint8_t*>(&verify);
    welcome.insert(welcome.end(), raw, raw + sizeof verify);
    Handshake::Reseal(welcome, connectId);
    const std::optional<Handshake::Welcome> read = Handshake::ReadWelcome(welcome, connectId);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->PeerIndex, 9);
    EXPECT_EQ(read->Session, 2);
    EXPECT_EQ(read->Sequence, 4);
}
