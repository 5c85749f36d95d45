#pragma once

#include "game/gameplay/player/Player.h"
#include "game/gameplay/player/PlayerMovement.h"

/// The places that the title stage, the intro's animation and its camera agree on.
namespace Stage {

inline constexpr float StandHeight = 0.55f;
/// On top of the middle stand, facing the title camera.
inline constexpr Vector3 Spawn{-12.5f, StandHeight, 0};
inline constexpr Vector3 SpawnAngles{0, -90, 0};

inline constexpr float RunInTime = 1.5f;
/// Where the intro's leap must end for the run-in to arrive at the start.
inline constexpr Vector3 Landing{Player::StartPos.x - RunInTime * PlayerMovement::RunSpeedNorm, 0, 0};

} // namespace Stage
