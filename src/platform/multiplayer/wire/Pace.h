#pragma once

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace Wire {

/// A listener's one core, shared fairly among its peers by the messages it takes from them, each costing one for
/// itself and one for every `BytesOfOne` it carries beyond them (`Cost`), and by whatever else of theirs it answers,
/// each costing one.
///
/// While it works for more than `Busiest` of the time, sleeping or waiting for datagrams the rest, each peer may have
/// taken at most its part: the level at which what every peer asked for, each up to that level, comes to what the core
/// would take working for `Aim` of the time, and never less than `LeastPerSecond`. Once it works for less than `Aim`,
/// the part grows again by a tenth for each period, until it is more than anyone asks, and once the core has worked
/// less than that for `Release`, nobody is held; a long service while nobody is held ends the period at once, if it was
/// a full one (`Burst`). Each peer's part comes as a rate with a little saved up (`Saved`), and of those who ask for
/// more than the least, one service takes messages only for its first `Service`: a crowd that sends all at once holds
/// up an honest datagram beside it no longer than that. What is beyond is taken out of its datagram unread, as a
/// message that would wait beyond its account is: its sender sends it again, as one that was lost. A game says ten
/// positions a second and a few calls, below the least part.
class Pace {
public:
    using Clock = std::chrono::steady_clock;

    static constexpr std::size_t BytesOfOne = 256;
    static constexpr std::size_t Cost(std::size_t bytes) { return 1 + bytes / BytesOfOne; }

    /// How often the core's work is measured and the part set anew.
    static constexpr Clock::duration Period = std::chrono::milliseconds(50);
    static constexpr double Busiest = 0.6;
    static constexpr double Aim = 0.4;
    /// A peer's part is never less, whatever the others ask: more than a game says.
    static constexpr double LeastPerSecond = 20;
    /// What a peer may save up of its part, in time, and at least: a message of the longest.
    static constexpr Clock::duration Saved = std::chrono::milliseconds(20);
    static constexpr double LeastSaved = 8;
    /// How long the core must work less than its aim, with the part above what anyone asks, before nobody is held.
    static constexpr Clock::duration Release = std::chrono::seconds(5);
    /// How long one service takes messages of those who ask for more than the least.
    static constexpr Clock::duration Service = std::chrono::microseconds(300);
    /// A service that works this long while nobody is held, and takes as many datagrams as one service takes, ends the
    /// period at once, so that a crowd that bursts after a quiet while is held from the next service.
    static constexpr Clock::duration Burst = std::chrono::milliseconds(2);

    explicit Pace(std::size_t places);
    Pace(const Pace&) = delete;

    /// Whether the peers are held to a part now.
    bool Holds() const { return Part > 0; }
    /// As a service begins.
    void Begin(Clock::time_point now) { ServiceBegan = now; }
    /// What the messages that the peer in that place may have taken now may cost, while the peers are held to a part.
    std::size_t Room(std::size_t index, Clock::time_point now);
    /// That the peer asked for messages that cost `asked`, of which those that cost `took` were taken, and whether one
    /// that was taken out has yet to come again.
    void Took(std::size_t index, std::size_t asked, std::size_t took, bool cut);
    /// Whether a message of the peer that was taken out has yet to come again: those that follow it would only wait.
    bool Cut(std::size_t index) const { return Places[index].Cut; }
    /// A new peer in that place, with all a peer may save up, who has asked for nothing yet.
    void Welcome(std::size_t index);
    /// After each service, with how long the listener worked for it, and whether it took as many datagrams as one
    /// service takes: at each period's end, sets the part anew by what share of the period it worked.
    void Measure(Clock::time_point now, Clock::duration worked, bool full);

private:
    struct Place {
        double Saved = 0; ///< What the messages it may still have taken may cost, as of `At`.
        Clock::time_point At;
        std::uint32_t Asked = 0; ///< In this period.
        bool Cut = false;
        /// What it asks for costs a second, as of the end of period `RateAt`; a tenth a period fades.
        double Rate = 0;
        std::uint64_t RateAt = 0;
    };

    /// The level at which what each peer asked for in the period, up to it, comes to `cost`.
    double Level(double cost) const;
    double MostSaved() const { return std::max(LeastSaved, Part * std::chrono::duration<double>(Saved).count()); }
    /// Its rate, faded to the end of the last period.
    double RateOf(const Place& place) const;

    std::vector<Place> Places;
    std::vector<std::uint32_t> Asking; ///< The places that asked for anything in this period.
    double Part = 0;                   ///< What a held peer's messages may cost a second; 0 while nobody is held.
    Clock::time_point PeriodBegan = Clock::now();
    std::uint64_t Periods = 0;
    std::uint64_t Calm = 0;   ///< Periods in a row in which the core worked less than its aim.
    Clock::duration Worked{}; ///< In this period.
    std::uint64_t Taken = 0;  ///< In this period.
    Clock::time_point ServiceBegan;
};

} // namespace Wire
