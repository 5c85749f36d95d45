#include "Metered.h"

#include <thread>

MeteredSquads::MeteredSquads(Wire::Address relay, int players, Squads::Clock::duration lifetime, const Maker& make,
                             UdpForwarder::Filter drops)
    : Line(relay.Port, std::move(drops)),
      Members(players, lifetime, [this, make](int serial, int size, Squads::Clock::duration squadLifetime) {
          return make(Wire::Address{Wire::Loopback, Line.Port()}, serial, size, squadLifetime);
      }) {}

MeteredSquads::Outcome MeteredSquads::Stop() {
    const Squads::Outcome pairs = Members.Stop();
    // Their farewells are on their way through the line.
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    return {pairs, Line.BytesToCallers(), Line.BytesFromCallers()};
}
