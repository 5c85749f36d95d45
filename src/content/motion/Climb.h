#pragma once

/// Where a climb leaves the avatar, from where it began. Courses build their ledges to fit.
inline constexpr float ClimbRise = 1.0f;
inline constexpr float ClimbReach = 0.8f;
