#include "Unfinished.h"

#include "platform/multiplayer/wire/Fragments.h"

using namespace std::chrono_literals;

namespace {

using Clock = Squads::Clock;

/// Each is sent again and again, since none is ever acknowledged, and the library retries it at first every few
/// milliseconds.
constexpr int Messages = 4;
/// Within the patience of their own side, which hears nothing from the relay about what it sends.
constexpr auto Lifetime = 10s;

class UnfinishedSquad final : public Squads::Squad {
public:
    UnfinishedSquad(Wire::Address line, int serial, int size, Clock::duration lifetime)
        : Squad("unfinished", line, serial, size, lifetime) {}

private:
    void Act(Clock::duration) override {
        // Positions go without waiting for an answer, so that the library is handed all of them at once.
        static const Wire::Bytes longest(Wire::Transport::MaxMessageBytes, 1);
        Attackers.Speak(longest, Wire::Delivery::Droppable, long(Messages) * Size);
        ReadNowAndThen(true);
    }
};

} // namespace

UnfinishedMessages::UnfinishedMessages(Wire::Address relay, int count)
    : MeteredSquads(relay, count, Lifetime, MakerOf<UnfinishedSquad>(),
                    [](Wire::ByteView datagram) { return Wire::FragmentNumber(datagram).value_or(0) > 0; }) {}
