#include "Callers.h"

#include "platform/multiplayer/wire/Transport.h"

#include <algorithm>

using namespace std::chrono_literals;

namespace {

using Clock = std::chrono::steady_clock;

/// Callers at once, each on its own thread.
constexpr std::size_t AtOnce = 4;

struct Ears final : Wire::PeerListener {
    void OnConnect(Wire::PeerId, Wire::Address, int) override { In = true; }
    void OnMessage(Wire::PeerId, Wire::ByteView) override {}
    void OnDisconnect(Wire::PeerId, DisconnectCause) override { Out = true; }

    bool In = false;
    bool Out = false;
};

} // namespace

Callers::Callers(Wire::Address relay, std::vector<std::uint32_t> hosts) : Relay(relay), Hosts(std::move(hosts)) {
    for (std::size_t first = 0; first < AtOnce; ++first)
        Workers.emplace_back([this, first](const std::stop_token& stop) { Run(stop, first); });
}

Callers::~Callers() = default;

void Callers::Run(const std::stop_token& stop, std::size_t first) {
    for (std::size_t turn = first; !stop.stop_requested(); turn += AtOnce) {
        const std::unique_ptr<Wire::Transport> socket = Wire::Transport::Open(1, Hosts[turn % Hosts.size()]);
        if (!socket)
            return;
        const Wire::PeerId peer = socket->Connect(Relay);
        Ears ears;
        const Clock::time_point start = Clock::now();
        while (!ears.In && !ears.Out && Clock::now() - start < Patience && !stop.stop_requested())
            socket->Poll(ears, 5ms);
        // A try that the end cuts short counts only if it has already waited too long.
        const bool cut = stop.stop_requested() && !ears.In;
        if (cut && Clock::now() - start < Soon)
            return;
        const double ms = std::chrono::duration<double, std::milli>(ears.In ? Clock::now() - start : Patience).count();
        {
            const std::scoped_lock lock(Guard);
            TimesMs.push_back(ms);
            auto& [tries, soon] = ByHost[Hosts[turn % Hosts.size()]];
            ++tries;
            soon += ms <= std::chrono::duration<double, std::milli>(Soon).count();
        }
        if (cut)
            return;
        if (ears.In)
            socket->Disconnect(peer, DisconnectCause::Closed);
        for (const Clock::time_point end = Clock::now() + 200ms; Clock::now() < end;)
            socket->Poll(ears, 5ms);
    }
}

Callers::Outcome Callers::Stop() {
    Workers.clear();
    std::vector<double> times = TimesMs;
    std::ranges::sort(times);
    const auto soon = std::chrono::duration<double, std::milli>(Soon).count();
    Outcome outcome{int(times.size()), int(std::ranges::count_if(times, [soon](double ms) { return ms <= soon; })),
                    times.empty() ? 0 : times[times.size() / 2]};
    for (const auto& [host, tally] : ByHost)
        if (tally.second < tally.first)
            outcome.Missed[host] = tally;
    return outcome;
}
