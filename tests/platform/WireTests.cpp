/*
 * Checks how messages are written to bytes and read back. Most tests encode a message, alter the
 * bytes where `Encode` would not write what is needed, and decode them, since what arrives may
 * hold anything. The last compares the short way, `DecodeToPass` and `EncodeStamped`, with
 * decoding a message whole and writing it anew.
 */
#include "platform/multiplayer/wire/Codec.h"
#include "platform/multiplayer/wire/Peers.h"

#include <gtest/gtest.h>

using namespace Wire;

TEST(Wire, CarriesEveryKindOfValueAndRefusesAnyOtherLength) {
    // One value of each kind, with the lowest integer and a text of several-byte characters. The
    // fractions are exact in binary, so they can be compared for equality.
    const Values arguments{true, INT32_MIN, -0.25f, "Zoë 跑", glm::vec3(1, 2, 3)};
    Bytes bytes = Encode(ToRelay(Call{{2, 7}, "SaveScore", arguments, true}));

    const Call call = std::get<Call>(DecodeToRelay(bytes).value());
    EXPECT_EQ(call.View, (ViewId{2, 7}));
    EXPECT_EQ(call.Name, "SaveScore");
    EXPECT_EQ(call.Arguments, arguments);
    EXPECT_TRUE(call.Echo);

    // Every shorter length is refused, the empty one included, and so is one byte too many below:
    // a message has to end exactly where its bytes do.
    for (std::size_t length = 0; length < bytes.size(); ++length)
        EXPECT_FALSE(DecodeToRelay(ByteView(bytes).first(length))) << length;
    bytes.push_back(0);
    EXPECT_FALSE(DecodeToRelay(bytes));
}

TEST(Wire, RefusesFieldsOutOfRange) {
    // `Encode` writes these as they stand, so the refusal has to come from reading. The counts are
    // one past their bounds, and 1e30 is finite yet still too large.
    const ToRelay bad[] = {
        Call{{}, "NotANumber", {NAN}},     Stream{1, {glm::vec3(0, INFINITY, 0)}}, Stream{1, {1e30f}},
        Call{{-1, 1}, "NegativeOwner"},    Stream{1, Values(MaxValues + 1)},       CreateRoom{1, {MaxRoomSize + 1}},
        Hello{"M26.0", "NeverTimesOut", 0}};
    for (const ToRelay& message : bad)
        EXPECT_FALSE(DecodeToRelay(Encode(message))) << &message - bad;
    // Kinds are numbered from 0, so the number of kinds is the first that names none. The braces
    // make one byte of that value, not that many zeros.
    EXPECT_FALSE(DecodeToRelay(Bytes{std::variant_size_v<ToRelay>}));
}

TEST(Wire, CleansAndCutsTextsAsItReadsThem) {
    std::string wide;
    for (int count = 0; count < 24; ++count)
        wide += "😀";
    // Control characters and the line separator go while the printable "[2J" stays, and bytes that
    // are not valid UTF-8 are dropped. The last text, 97 bytes, loses one whole emoji and keeps
    // 93: a cut never splits a character.
    const std::pair<std::string, std::string> cases[] = {
        {"Ann\n\x1b[2J\u2028B", "Ann[2JB"},
        {"a\xff\xc0\xaf\xed\xa0\x80z\xe2\x82", "az"},
        {std::string(200, 'x'), std::string(MaxTextCharacters, 'x')},
        {"x" + wide, "x" + wide.substr(4)},
    };
    for (const auto& [sent, kept] : cases) {
        Bytes bytes = Encode(ToRelay(Rename{}));
        // An empty name ends the message with its length byte, 0. Setting that byte and adding the
        // raw text puts bytes on the wire that no `Encode` has touched; the length must stay below
        // 256.
        bytes.back() = std::uint8_t(sent.size());
        bytes.insert(bytes.end(), sent.begin(), sent.end());
        EXPECT_EQ(std::get<Rename>(DecodeToRelay(bytes).value()).Name, kept);
    }
}

TEST(Wire, AnythingSaidToTheRelayFitsInOneDatagram) {
    // The relay refuses messages in pieces, so each message to it must fit, at its longest, in one datagram.
    std::string longest;
    // Each of these characters takes three bytes in UTF-8.
    for (std::size_t count = 0; count < MaxTextCharacters; ++count)
        longest += "\u20ac";
    const Values values(MaxValues, longest);
    const Properties properties(MaxProperties, Property{longest, longest});
    const std::vector<ToRelay> messages{
        Hello{longest, longest, MaxPatienceSeconds},
        JoinRandom{MaxId, properties, MaxRoomSize},
        CreateRoom{MaxId, {MaxRoomSize, properties, std::vector<std::string>(MaxProperties, longest)}},
        Call{{MaxId, MaxId}, longest, values, true},
        Spawn{MaxId, longest, {}, {}, values},
        Stream{MaxId, values},
        Rename{longest},
    };
    // Raising a bound such as `MaxValues` or `MaxTextCharacters` makes these messages longer, and
    // this fails once one no longer fits.
    for (const ToRelay& message : messages)
        EXPECT_LE(Encode(message).size(), std::size_t(MaxWholeMessageBytes)) << message.index();
}

TEST(Wire, APassedMessageIsStampedAsIfWrittenAnew) {
    // A name that must be cleaned, put where the message's only text begins, at `at`.
    const auto dirty = [](ToRelay message, std::size_t at) {
        const std::string name = "Bo\x1b[2J\xff" + std::string(40, 'b');
        Bytes bytes = Encode(std::move(message));
        // The empty text's length sits at `at`: 1 in a `Rename`, after the kind, and 9 in a
        // `Call`, after the kind and two ids of four bytes.
        bytes[at] = std::uint8_t(name.size());
        bytes.insert(bytes.begin() + std::ptrdiff_t(at) + 1, name.begin(), name.end());
        return bytes;
    };
    const std::pair<Bytes, bool> cases[] = {
        {Encode(ToRelay(Call{{2, 7}, "SaveScore", {true, -3, -0.0f, "Zoë 跑", glm::vec3(1, 2, 3)}, true})), true},
        {Encode(ToRelay(Spawn{4, "Runner", {1, 2, 3}, {0, 90, 0}, {"blue"}})), true},
        {Encode(ToRelay(Despawn{4})), true},
        {Encode(ToRelay(Stream{9, {glm::vec3(0.5f, 1, -2), 1.5f}})), true},
        {Encode(ToRelay(Rename{"Ann"})), true},
        {dirty(Rename{}, 1), false},
        {dirty(Call{{2, 7}}, 9), false},
    };
    for (const auto& [bytes, clean] : cases) {
        // Starts as the opposite of what is expected, so the check passes only if `DecodeToPass`
        // sets it.
        bool asItCame = !clean;
        std::optional<ToRelay> passed = DecodeToPass(bytes, asItCame);
        const std::optional<ToRelay> message = DecodeToRelay(bytes);
        ASSERT_TRUE(passed && message) << &bytes - &cases[0].first;
        ASSERT_EQ(passed->index(), message->index());
        EXPECT_EQ(asItCame, clean) << message->index();
        std::visit(
            [&](auto& body) {
                using Message = std::decay_t<decltype(body)>;
                // Kinds that have no stamped form for clients are skipped here at compile time.
                if constexpr (requires { ToClient(Stamped<Message>{}); }) {
                    EXPECT_EQ(EncodeStamped(5, std::get<Message>(*passed), bytes, asItCame),
                              Encode(ToClient(Stamped<Message>{5, body})))
                        << message->index();
                }
            },
            *message);
    }
    // What it does not pass on as it came it reads whole.
    bool asItCame = true;
    // The escape and the invalid byte are gone, so a name that needs cleaning is already cleaned
    // in the result.
    EXPECT_EQ(std::get<Rename>(DecodeToPass(cases[5].first, asItCame).value()).Name.substr(0, 6), "Bo[2Jb");
    EXPECT_FALSE(DecodeToPass(ByteView(cases[0].first).first(cases[0].first.size() - 1), asItCame));
}
