/*
 * Registers obstacles and supplies the parts their builders are made of: colliders, trigger
 * volumes, damage and looping movement. An obstacle is registered twice, as a template with its
 * behaviour under its resource name and as themed looks under that name plus the theme. The
 * builder runs first for each copy, and the kind is then written into the `Obstacle` it added.
 */
#include "content/course/kit/ObstacleKit.h"

#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/resources/Resources.h"
#include "game/foundation/resources/ResourceNames.h"
#include "game/gameplay/obstacles/MoverLoop.h"
#include "game/gameplay/obstacles/RotatorLoop.h"
#include "game/gameplay/triggers/DamageTrigger.h"

namespace {

template <class Loop>
Loop& AddLoop(SceneObject& root, const Rhythm& rhythm) {
    // Kinematic, so that the loop moves the body and physics forces do not.
    root.Add<RigidBody>().SetKinematic(true);
    // Without cues there is no audio node and the loop keeps a null one. The cues are laid out
    // over the fastest cycle.
    AudioNode* sound = rhythm.Cues.empty() ? nullptr : &Sounds::AddCycle(root, rhythm.Fastest, rhythm.Cues);
    auto& loop = root.Add<Loop>();
    loop.AudNode = sound;
    loop.Curve = rhythm.Curve;
    loop.CycleMin = rhythm.Fastest;
    loop.CycleMax = rhythm.Slowest;
    return loop;
}

} // namespace

void RegisterObstacle(ObstacleRsc kind, Template::Builder build, const std::function<Looks()>& looks) {
    Resources::Register(ResourceNames::Get(kind), [=] {
        return Template::Make(std::string(ToString(kind)), [=](SceneObject& root) {
            build(root);
            // The result of `Get` is used unchecked, so `build` must have added an `Obstacle` by
            // now.
            root.Get<Obstacle>()->RscMesh = kind;
        });
    });
    Looks::Register(ResourceNames::Get(kind), looks);
}

void Harmful(SceneObject& root, float impulse) {
    root.Add<DamageTrigger>().Impulse = impulse;
}

ObstacleLoop& Sliding(SceneObject& root, Vector3 travel, const Rhythm& rhythm) {
    auto& loop = AddLoop<MoverLoop>(root, rhythm);
    loop.EndPosOffset = travel;
    return loop;
}

ObstacleLoop& Turning(SceneObject& root, Vector3 sweep, const Rhythm& rhythm) {
    auto& loop = AddLoop<RotatorLoop>(root, rhythm);
    loop.EndRotOffset = sweep;
    return loop;
}

void AddBox(SceneObject& root, Vector3 centre, Vector3 size) {
    auto& box = root.Add<BoxCollider>();
    box.Centre = centre;
    box.Size = size;
}

void AddBall(SceneObject& root, Vector3 centre, float radius) {
    auto& ball = root.Add<SphereCollider>();
    ball.Centre = centre;
    ball.Radius = radius;
}

void AddRod(SceneObject& root, Vector3 from, Vector3 to, float radius) {
    auto& rod = root.AddChild("Rod", (from + to) / 2.f, FromToRotation(Axis::Up, to - from)).Add<CapsuleCollider>();
    rod.Radius = radius;
    // The height includes both round ends. A rod from (0, 0, 0) to (0, 2, 0) with a radius of 0.25
    // is 2.5 high, centred on (0, 1, 0).
    rod.Height = glm::distance(from, to) + 2 * radius;
}

SceneObject& AddVolume(SceneObject& root, std::string name, Vector3 centre, Vector3 size) {
    SceneObject& volume = root.AddChild(std::move(name), centre);
    auto& box = volume.Add<BoxCollider>();
    // It reports what enters and does not block it. The caller adds the component that reacts to
    // the returned child.
    box.IsTrigger = true;
    box.Size = size;
    return volume;
}
