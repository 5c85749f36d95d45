#pragma once

#include <functional>
#include <span>
#include <string>

/// A walk through every screen of the real game, for the gallery's pictures and the tests of the texts.
namespace Tour {

/// Where the game stands when a screen is opened.
enum class Place { Title, Run, GameOver };

struct Stop {
    std::string Name;
    Place Where;
    std::function<void()> Open;
    float Seconds = 0.7f; ///< Until it is ready to be looked at.
    /// Undoes what `Open` did, apart from the screens that it put on the main canvas, which are removed anyway.
    std::function<void()> Close = {};
};

/// Add a line here for every new screen.
std::span<const Stop> Stops();

/// Runs the game's frames for that many seconds, and one at least.
using Runner = std::function<void(float seconds)>;
/// Looks at the screen of that name, without changing the game.
using Visitor = std::function<void(const std::string& name)>;

/// Plays from the logos to the end of a run and back to the title screen, in a game that has been started up.
void Walk(const Runner& run, const Visitor& visit);

/// Calls `look` with the screen upright and then on its side, telling it which.
void InBothOrientations(const Runner& run, const std::function<void(bool landscape)>& look);

} // namespace Tour
