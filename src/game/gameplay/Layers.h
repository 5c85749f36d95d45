#pragma once

#include <cstdint>

/// The layers that the course and the avatars stand on.
namespace Layers {

inline constexpr int Default = 0;
inline constexpr int Ground = 8;   ///< The track and walkable platforms.
inline constexpr int Obstacle = 9; ///< Damaging obstacles.
inline constexpr int Avatar = 10;
inline constexpr int Trigger = 11;
inline constexpr int Foe = 12; ///< What the foe's camera adds to the picture.
inline constexpr int Boulder = 13;

constexpr std::uint32_t Mask(int layer) {
    return 1u << layer;
}

/// Tells the simulation which of these layers pass through each other.
void SetUpCollisions();

} // namespace Layers

/// The tags by which scene objects are found and told apart.
namespace Tags {

inline constexpr const char* Player = "Player";
inline constexpr const char* PlrBot = "PlrBot";
inline constexpr const char* PlrNetLocal = "PlrNetLocal";
inline constexpr const char* PlrNetRemote = "PlrNetRemote";
inline constexpr const char* RagdollRoot = "RagdollRoot";
inline constexpr const char* Obstacle = "Obstacle";
inline constexpr const char* PlayerSpawn = "PlayerSpawn";
inline constexpr const char* IntroTrack = "IntroTrack";
inline constexpr const char* MainCamera = "MainCamera";
inline constexpr const char* PlayerCamera = "PlayerCamera";
inline constexpr const char* KnockoutCamera = "KnockoutCamera";
inline constexpr const char* AvatarPanel = "AvatarPanel";
inline constexpr const char* GameOver = "GameOver";
inline constexpr const char* MainCanvas = "MainCanvas";
inline constexpr const char* PauseMenu = "PauseMenu";
inline constexpr const char* PlayBuy = "PlayBuy";
inline constexpr const char* ReviveMenu = "ReviveMenu";
inline constexpr const char* Skip = "Skip";
inline constexpr const char* MainMenu = "MainMenu";
inline constexpr const char* MatchingMenu = "MatchingMenu";
inline constexpr const char* Versus = "Versus";
inline constexpr const char* WaitMenu = "WaitMenu";
inline constexpr const char* CoinCounter = "CoinCounter";
inline constexpr const char* ShieldCounter = "ShieldCounter";
inline constexpr const char* PrizeMachine = "PrizeMachine";

inline constexpr const char* DebugInput = "DebugInput";

} // namespace Tags
