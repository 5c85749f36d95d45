#pragma once

#include "content/course/kit/Course.h"
#include "content/sounds/Sound.h"
#include "game/gameplay/triggers/PlayerTrigger.h"

// What a course does to the avatar and its camera, beyond standing in their way.

class Confetti;

inline constexpr float AvatarRadius = 0.2f;
inline constexpr float PadLength = 0.9f;

/// The avatar performs `action` as its middle passes `x`.
void Act(Course& course, float x, PlayerAction action);

/// Draws an avatar that was carried sideways back to the centre line, as it steps onto track that begins at `x`.
void Recentre(Course& course, float x, float height = 0);

/// Pulls the camera back over a stretch, to show what is coming from the sides.
void WideView(Course& course, float from, float to);

/// A pad that ends at `edge` and throws up whoever steps or lands on it, so that nobody can walk off that edge.
void JumpPad(Course& course, float edge, float jumpMult);
/// What plays of such a pad, and what is seen of it, for one that rides on an obstacle.
void AddJumpVolume(SceneObject& root, float edge, float width, float jumpMult);
Kit::Shape PadModel(const Theme& theme, float edge, float width);

/// Unseen ground, such as a wall or the floor under a model.
void Solid(Course& course, Vector3 centre, Vector3 size);
/// Unseen ground that slopes from one (x, y) to another further along.
void Slope(Course& course, Vector2 from, Vector2 to, float width);

/// Gives a trigger its sound and a pair of cannons, one each side of the centre line, for each of `muzzles`.
void AddCannons(SceneObject& object, Confetti& trigger, Sound sound, const std::vector<Vector3>& muzzles);

/// Turns the run camera straight down the track between the two, for dangers that come from both sides.
void WatchBothSides(Course& course, float from, float to);
