#include "platform/multiplayer/wire/Pace.h"

#include <cmath>
#include <utility>

namespace Wire {
namespace {

/// Beyond this share of the time the core has fallen behind, with more waiting than it shows.
constexpr double GaveOut = 0.95;
constexpr double Growth = 1.1;
/// What is left of a rate after a period.
constexpr double Fading = 0.9;

double Seconds(Pace::Clock::duration duration) {
    return std::chrono::duration<double>(duration).count();
}

} // namespace

Pace::Pace(std::size_t places) : Places(places) {}

std::size_t Pace::Room(std::size_t index, Clock::time_point now) {
    Place& place = Places[index];
    place.Saved = std::min(MostSaved(), place.Saved + Part * Seconds(now - place.At));
    place.At = now;
    if (now - ServiceBegan >= Service && RateOf(place) > LeastPerSecond)
        return 0;
    return std::size_t(std::max(place.Saved, 0.0));
}

void Pace::Took(std::size_t index, std::size_t asked, std::size_t took, bool cut) {
    Place& place = Places[index];
    place.Cut = cut;
    if (asked > 0 && place.Asked == 0)
        Asking.push_back(std::uint32_t(index));
    place.Asked += std::uint32_t(asked);
    Taken += took;
    if (Holds())
        place.Saved -= double(took);
}

void Pace::Welcome(std::size_t index) {
    Place& place = Places[index];
    place.Saved = MostSaved();
    place.At = Clock::now();
    place.Rate = 0;
    place.Cut = false;
}

void Pace::Measure(Clock::time_point now, Clock::duration worked, bool full) {
    Worked += worked;
    if (now - PeriodBegan < Period && (Holds() || worked < Burst || !full))
        return;
    const double length = Seconds(std::max(now - PeriodBegan, Clock::duration(Burst)));
    const double busy = Seconds(std::exchange(Worked, {})) / length;
    Calm = busy < Aim ? Calm + 1 : 0;
    if (busy > Busiest && Taken > 0) {
        // What the core would have taken at its aim, had the work gone with the messages; a core that gave out has
        // more waiting than it shows, so it takes a larger step back.
        const double level = Level(double(Taken) * Aim / busy) / length * (busy >= GaveOut ? 0.75 : 1);
        Part = std::max(LeastPerSecond, Holds() ? std::min(Part, level) : level);
    } else if (Holds() && busy < Aim) {
        double most = 0;
        for (const std::uint32_t index : Asking)
            most = std::max(most, double(Places[index].Asked));
        // Beyond what anyone asks it grows no more, and nobody is held once the core has been calm for a while: a
        // crowd that bursts together now and then and is quiet between finds it held still.
        if (Part * Growth <= 2 * most / length)
            Part *= Growth;
        else if (Calm * Period >= Release)
            Part = 0;
    }
    ++Periods;
    for (const std::uint32_t index : Asking) {
        Place& place = Places[index];
        // Over a whole period at least, or a period that a long service cut short would make one who asked for one
        // message seem to ask for many.
        place.Rate = RateOf(place) * Fading + double(place.Asked) / std::max(length, Seconds(Period)) * (1 - Fading);
        place.RateAt = Periods;
        place.Asked = 0;
    }
    Asking.clear();
    Taken = 0;
    PeriodBegan = now;
}

double Pace::Level(double cost) const {
    std::vector<std::uint32_t> asked;
    asked.reserve(Asking.size());
    for (const std::uint32_t index : Asking)
        asked.push_back(Places[index].Asked);
    std::ranges::sort(asked);
    // Those who asked for less than an equal part of what is left keep all they asked for.
    double left = cost;
    for (std::size_t at = 0; at < asked.size(); ++at) {
        const double equal = left / double(asked.size() - at);
        if (asked[at] > equal)
            return equal;
        left -= asked[at];
    }
    return asked.empty() ? cost : asked.back();
}

double Pace::RateOf(const Place& place) const {
    return place.Rate * std::pow(Fading, double(Periods - place.RateAt));
}

} // namespace Wire
