#pragma once

#include <string>
#include <string_view>
#include <vector>

class Text;

/// A leaderboard as a hostile service could fill it: a name of a right-to-left override and 3,000 letters, names that
/// try to close an isolate early or break the line, and the extremes of the scores.
namespace HostileBoard {

/// Puts the records on the board of the current mode, in the services store of the running game, and signs in as the
/// player, whose score is just below the highest. Run frames after it for the sign-in to finish.
void Fill();

/// The scores as they must read, from the top row down.
std::vector<std::string> Scores();

/// Fails the test if the text takes more than one line, or a letter of it leaves its rectangle.
void ExpectOneLineInItsBox(const Text& text, std::string_view where);

/// Fails the test if a name or a score of the open leaderboard leaves its row or runs into the other, or if a score is
/// not exact.
void ExpectRowsHold(std::string_view where);

/// Fails the test if a row of the competitors panel takes more than its line or leaves the panel.
void ExpectCompetitorsHold(std::string_view where);

} // namespace HostileBoard
