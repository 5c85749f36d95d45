/*
 * Hands each launch to a process of its own and reduces its outcome to a bool, which Run returns
 * and CountFailures adds up.
 */
#include "abuse/Trial.h"

#include "engine/core/FatalError.h"
#include "game/foundation/Settings.h"
#include "piloting/Forking.h"

#include <cstdio>

pid_t Trial::Start(const std::string& title, const Sandbox& sandbox, const Script& script) {
    return Forking::Start([&] {
        // Declared outside the try block, so that the game is still there when the handler asks it
        // for the time played and the controls on screen.
        Victim game(sandbox);
        try {
            script(game);
        } catch (const Victim::Quit&) {
        } catch (const std::exception& failure) {
            fmt::print(stderr, "{} FAILED after {:.1f} s: {}\n  {}\n", title, game.Played(), failure.what(),
                       Victim::Describe());
            return false;
        }
        return true;
    });
}

bool Trial::Run(const std::string& title, const Sandbox& sandbox, const Script& script) {
    try {
        return Forking::Finish(Start(title, sandbox, script));
    } catch (const FatalError& crash) {
        fmt::print(stderr, "{} FAILED: {}\n", title, crash.what());
        return false;
    }
}

int Trial::CountFailures(int count, int jobs, const std::function<bool(int)>& job) {
    // A copy ends without flushing.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    int failures = 0;
    for (int started = 0, ended = 0; ended < count; ++ended) {
        // Keeps up to `jobs` processes going. With a count of 5 and 2 jobs, 0 and 1 start at once,
        // then each one that ends lets the next start.
        for (; started < std::min(count, ended + jobs); ++started)
            Forking::Start([&] { return job(started); });
        failures += !Forking::Finish(-1);
    }
    return failures;
}

void Trial::TrustClock(double hours) {
    Settings::SetServerTime(*DateTime::ParseIso8601("2026-06-01T00:00:00+00:00") + TimeSpan::FromHours(hours));
}
