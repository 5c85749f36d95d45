#pragma once

#include "abuse/Victim.h"

#include <sys/types.h>

/// Launches of the game in processes of their own, so that one that crashes is a result like any other.
namespace Trial {

using Script = std::function<void(Victim& game)>;

/// Launches the game and runs the script on it. A failure is logged under `title`; quitting is none.
pid_t Start(const std::string& title, const Sandbox& sandbox, const Script& script);
/// The same, waiting for the end. Whether all went well.
bool Run(const std::string& title, const Sandbox& sandbox, const Script& script);

/// Calls `job` with each number from 0 up to `count`, `jobs` processes at a time. Returns how many failed.
int CountFailures(int count, int jobs, const std::function<bool(int)>& job);

/// Makes the clock trusted, at that many hours after a fixed day.
void TrustClock(double hours);

} // namespace Trial
