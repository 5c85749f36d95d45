#include "Silent.h"

#include <algorithm>

namespace {

using Clock = Squads::Clock;

/// With what the relay counts for each, just under what it holds for one player.
constexpr int FillingCalls = 64;
/// Spread out, or the first squads, which begin together, would overflow the relay's socket for everyone.
constexpr double FillingSeconds = 5;

class SilentSquad final : public Squads::Squad {
public:
    SilentSquad(Wire::Address line, int serial, int size, Clock::duration lifetime)
        : Squad("silent", line, serial, size, lifetime) {}

private:
    void Act(Clock::duration since) override {
        static const Wire::Bytes call = BulkyCall();
        const double share = std::min(1.0, std::chrono::duration<double>(since).count() / FillingSeconds);
        Partners.Speak(call, Wire::Delivery::Reliable, long(share * FillingCalls) * Size);
        ReadNowAndThen(false);
    }
};

} // namespace

SilentPlayers::SilentPlayers(Wire::Address relay, int count, std::chrono::seconds lifetime)
    : MeteredSquads(relay, count, lifetime, MakerOf<SilentSquad>()) {}
