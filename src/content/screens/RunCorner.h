#pragma once

/// The in-run screen's top left corner: the distance and the best distance, and below them in a match the opponent's
/// distance, which all stay there until the title screen. The game-over screen keeps its headline below it. In units
/// of the reference layout, down from the top of the safe area.
namespace RunCorner {

inline constexpr float OpponentCentre = 335; ///< Of the pill of the opponent's distance.
/// Half the height of the opponent's portrait, which stands out of the pill.
inline constexpr float OpponentReach = 68;
/// Where the corner ends.
inline constexpr float Depth = OpponentCentre + OpponentReach;

} // namespace RunCorner
