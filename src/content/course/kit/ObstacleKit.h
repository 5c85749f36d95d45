#pragma once

#include "content/Curves.h"
#include "content/course/kit/Looks.h"
#include "content/sounds/Sounds.h"
#include "game/foundation/resources/CourseRsc.h"
#include "game/gameplay/obstacles/ObstacleLoop.h"

/// The timing of an obstacle that repeats a movement.
struct Rhythm {
    TweenCurvePtr Curve;
    float Fastest; ///< Seconds a cycle, at the hardest.
    float Slowest;
    std::vector<Sounds::Cue> Cues; ///< What is heard in a cycle.
};

/// Registers an obstacle's template and its themed variants. `build` adds its colliders and its `Obstacle`.
void RegisterObstacle(ObstacleRsc kind, Template::Builder build, const std::function<Looks()>& looks);

/// Makes the obstacle knock out whoever touches it. Call this before adding its `Obstacle`, whose layer must win.
/// An impulse of 350 knocks the avatar over, and one of 550 sends it flying.
void Harmful(SceneObject& root, float impulse);

/// Slides back and forth by `travel`.
ObstacleLoop& Sliding(SceneObject& root, Vector3 travel, const Rhythm& rhythm);
/// Swings or turns by the Euler angles `sweep`.
ObstacleLoop& Turning(SceneObject& root, Vector3 sweep, const Rhythm& rhythm);

void AddBox(SceneObject& root, Vector3 centre, Vector3 size);
void AddBall(SceneObject& root, Vector3 centre, float radius);
/// A capsule between the centres of its two round ends, on a child of its own so that it may lie at any angle.
void AddRod(SceneObject& root, Vector3 from, Vector3 to, float radius);
/// A child that is a box-shaped trigger volume.
SceneObject& AddVolume(SceneObject& root, std::string name, Vector3 centre, Vector3 size);

/// Gives a trampoline's or a ball's trigger its squash and its sound, and lets it bounce without end.
template <class T>
T& Bouncy(SceneObject& root, float jumpMult, Sound sound) {
    T& trigger = root.Add<T>();
    trigger.TriggerLimit = 0;
    trigger.JumpMult = jumpMult;
    trigger.Clip = Sounds::Get(sound);
    trigger.Curve = Curves::Wobble();
    return trigger;
}
