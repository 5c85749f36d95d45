#pragma once

#include "Side.h"

#include <functional>
#include <thread>

/// Hostile players in small squads of pairs, each squad with a lifetime after which a new one takes its place, so that
/// the relay always has them. They run on a thread of their own, which leaves the measured players' thread alone.
class Squads {
public:
    using Clock = std::chrono::steady_clock;
    /// Small, so that the renewals trickle in rather than arrive as a crowd.
    static constexpr int SquadSize = 10;

    /// The attackers on one socket and their partners on another, who meet one to one.
    class Squad {
    public:
        /// Both sides reach the relay by the same way, directly or through a line.
        Squad(std::string_view kind, Wire::Address relay, int serial, int size, Clock::duration lifetime);
        virtual ~Squad() = default;

        /// Until they are matched both sides read; after that they do as their kind does.
        void Step();
        int Players() const { return Size; }
        /// The partners hear of it when the relay lets an attacker go.
        int Dropped() const { return Left; }
        bool Matched() const { return Met == Size; }
        bool Over() const { return Clock::now() >= End; }

    protected:
        /// Since they first acted: once all squads of the first crowd are matched, or when a renewed one is.
        virtual void Act(Clock::duration since) = 0;
        /// Reads what has come for the partners, and for the attackers too if they read, every few milliseconds.
        void ReadNowAndThen(bool attackersRead);

        int Size;
        int Met = 0;
        int Left = 0;
        Side Attackers;
        Side Partners;

    private:
        Clock::time_point End;
        Clock::time_point Start;
        bool Acting = false;
        Clock::time_point NextRead;
    };

    using Maker = std::function<std::unique_ptr<Squad>(int serial, int size, Clock::duration lifetime)>;

    struct Outcome {
        int Dropped = 0;   ///< Attackers whom the relay let go.
        int Renewed = 0;   ///< Squads that gave way to new ones.
        int Unmatched = 0; ///< Squads of which some found no partner in their lifetime.
    };

    /// Returns once all of them are in matches. Throws when there is no socket to be had, or they find no partner.
    Squads(int players, Clock::duration lifetime, Maker make);
    Squads(const Squads&) = delete;
    ~Squads();

    /// Ends them all, each with a farewell.
    Outcome Stop();

private:
    void Run(const std::stop_token& stop);

    Clock::duration Lifetime;
    Maker Make;
    std::vector<std::unique_ptr<Squad>> Members;
    Outcome Totals;
    std::jthread Worker;
};
