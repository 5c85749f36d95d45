#include "Silent.h"

using namespace std::chrono_literals;

namespace {

using Clock = Squads::Clock;

/// With what the relay counts for each, just under what it holds for one player.
constexpr int FillingCalls = 64;
constexpr auto Lifetime = 20s;

class SilentSquad final : public Squads::Squad {
public:
    SilentSquad(Wire::Address line, int serial, int size, Clock::duration lifetime)
        : Squad("silent", line, line, serial, size, lifetime) {}

private:
    void Act(Clock::duration) override {
        static const Wire::Bytes call = BulkyCall();
        Partners.Speak(call, Wire::Delivery::Reliable, long(FillingCalls) * Size);
        ReadNowAndThen(false);
    }
};

} // namespace

SilentPlayers::SilentPlayers(Wire::Address relay, int count)
    : MeteredSquads(relay, count, Lifetime, [](Wire::Address line, int serial, int size, Clock::duration lifetime) {
          return std::make_unique<SilentSquad>(line, serial, size, lifetime);
      }) {}
