#include "Ahead.h"

#include "platform/multiplayer/wire/Commands.h"

#include <algorithm>

using namespace std::chrono_literals;

namespace {

using Clock = Squads::Clock;

/// Each player's, reliable and not together; the relay never sees them, so its own limit on them does not hold.
constexpr int MessagesPerSecond = 2000;
/// Within the patience of their own side, which hears little from the relay once it refuses what they send.
constexpr auto Lifetime = 10s;

const Wire::Bytes& Missing() {
    static const Wire::Bytes missing{0xA5, 0x5A, 0xA5};
    return missing;
}

bool CarriesMissing(Wire::ByteView datagram) {
    bool found = false;
    Wire::ForEachCommand(datagram, [&found](const Wire::Command& command) {
        found = std::ranges::equal(command.Payload, Missing());
        return !found;
    });
    return found;
}

class AheadSquad final : public Squads::Squad {
public:
    AheadSquad(Wire::Address line, int serial, int size, Clock::duration lifetime)
        : Squad("ahead", line, serial, size, lifetime) {}

private:
    void Act(Clock::duration since) override {
        static const Wire::Bytes smallest{1};
        if (Due == 0) {
            Due = Size;
            Attackers.Speak(Missing(), Wire::Delivery::Reliable, Due);
        }
        const long wanted = long(std::chrono::duration<double>(since).count() * MessagesPerSecond / 2) * Size;
        // Both kinds take turns from the same count.
        for (; Sent < wanted; Sent += Size) {
            Attackers.Speak(smallest, Wire::Delivery::Reliable, Due += Size);
            Attackers.Speak(smallest, Wire::Delivery::Droppable, Due += Size);
        }
        ReadNowAndThen(true);
    }

    long Due = 0;
    long Sent = 0;
};

} // namespace

MessagesAhead::MessagesAhead(Wire::Address relay, int count)
    : MeteredSquads(relay, count, Lifetime, MakerOf<AheadSquad>(), CarriesMissing) {}
