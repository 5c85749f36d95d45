#include "Squads.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

using namespace std::chrono_literals;

namespace {

constexpr auto MatchingTime = 30s;
constexpr int SquadsAtOnce = 25;
constexpr auto ReadInterval = 5ms;

} // namespace

Squads::Squad::Squad(std::string_view kind, Wire::Address relay, int serial, int size, Clock::duration lifetime)
    : Size(size), Attackers(kind, relay, serial * SquadSize, size, Met, Left),
      Partners(kind, relay, serial * SquadSize, size, Met, Left), End(Clock::now() + lifetime) {}

void Squads::Squad::Step() {
    if (!Matched()) {
        Attackers.Poll();
        Partners.Poll();
        return;
    }
    if (!Acting) {
        Acting = true;
        Start = Clock::now();
    }
    Act(Clock::now() - Start);
}

void Squads::Squad::ReadNowAndThen(bool attackersRead) {
    const Clock::time_point now = Clock::now();
    if (now < NextRead)
        return;
    if (attackersRead)
        Attackers.Poll();
    Partners.Poll();
    NextRead = now + ReadInterval;
}

Squads::Squads(int players, Clock::duration lifetime, Maker make) : Lifetime(lifetime), Make(std::move(make)) {
    const auto allMatched = [this] {
        return std::ranges::all_of(Members, [](const auto& squad) { return squad->Matched(); });
    };
    // They come a crowd at a time: more handshakes at once than the relay lets strangers have would keep some waiting
    // for longer than they wait. Those who are matched wait for the rest, so that what they do cannot hold up the
    // others' handshakes. The first ones give way in turn, so that the renewals are spread out.
    const int squads = (players + SquadSize - 1) / SquadSize;
    const Clock::time_point end = Clock::now() + MatchingTime;
    for (int serial = 0; serial < squads; ++serial) {
        Members.push_back(
            Make(serial, std::min(SquadSize, players - serial * SquadSize), lifetime * (serial + 1) / squads));
        if ((serial + 1) % SquadsAtOnce != 0 && serial + 1 != squads)
            continue;
        while (!allMatched() && Clock::now() < end) {
            for (const auto& squad : Members)
                if (!squad->Matched())
                    squad->Step();
            std::this_thread::sleep_for(50us);
        }
    }
    if (!allMatched())
        throw std::runtime_error(fmt::format(
            "only {} of {} squads of hostile players found partners",
            std::ranges::count_if(Members, [](const auto& squad) { return squad->Matched(); }), Members.size()));
    Worker = std::jthread([this](const std::stop_token& stop) { Run(stop); });
}

Squads::~Squads() = default;

Squads::Outcome Squads::Stop() {
    Worker = {};
    for (const auto& squad : Members)
        Totals.Dropped += squad->Dropped();
    Members.clear();
    return Totals;
}

void Squads::Run(const std::stop_token& stop) {
    for (int serial = int(Members.size()); !stop.stop_requested(); std::this_thread::sleep_for(1ms))
        for (auto& squad : Members) {
            squad->Step();
            if (!squad->Over())
                continue;
            Totals.Unmatched += !squad->Matched();
            Totals.Dropped += squad->Dropped();
            ++Totals.Renewed;
            squad = Make(serial++, squad->Players(), Lifetime);
        }
}
