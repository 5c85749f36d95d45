#include "Stalled.h"

using namespace std::chrono_literals;

namespace {

using Clock = Squads::Clock;

constexpr int PositionsPerSecond = 10;
/// As busy as a game in a scuffle.
constexpr int CallsPerSecond = 5;
/// Long enough for the relay to give up on a stalled player first.
constexpr auto Lifetime = 20s;

class StalledSquad final : public Squads::Squad {
public:
    StalledSquad(Wire::Address relay, int serial, int size, Clock::duration lifetime)
        : Squad("stalled", relay, serial, size, lifetime) {}

private:
    void Act(Clock::duration since) override {
        static const Wire::Bytes position = Wire::Encode(Wire::Stream{1, {0}});
        static const Wire::Bytes call = BulkyCall();
        const double seconds = std::chrono::duration<double>(since).count();
        Attackers.Speak(position, Wire::Delivery::Droppable, long(seconds * PositionsPerSecond * Size));
        Partners.Speak(call, Wire::Delivery::Reliable, long(seconds * CallsPerSecond * Size));
        ReadNowAndThen(false);
    }
};

} // namespace

StalledPlayers::StalledPlayers(Wire::Address relay, int count)
    : Members(count, Lifetime, [relay](int serial, int size, Clock::duration lifetime) {
          return std::make_unique<StalledSquad>(relay, serial, size, lifetime);
      }) {}
