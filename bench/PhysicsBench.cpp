/*
 * Times a headless frame over a course of colliders with 0, 1 or 11 ragdolls dropped on it. The
 * runtime, the content, the course and the ragdolls are set up in that order before the timed
 * loop, so only the frames are measured.
 */
#include "content/Content.h"
#include "engine/Runtime.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "game/gameplay/player/Player.h"
#include "game/rewards/avatars/Avatars.h"

#include <benchmark/benchmark.h>

namespace {

BoxCollider& AddBox(Vector3 position, Vector3 size) {
    auto& box = SceneObject::Create("Box").Add<BoxCollider>();
    box.Owner().SetPosition(position);
    box.Size = size;
    return box;
}

/// Three chunks' worth: tiles, trigger volumes and spinning bars, with an avatar standing on them.
void BuildSampleCourse() {
    // Twenty stations, from x = -6 to 70. The tiles are 4 long and 4 apart, so they meet edge to
    // edge, and their tops lie at y = 0.
    for (float x = -6; x < 74; x += 4) {
        AddBox({x, -0.5f, 0}, {4, 1, 6});
        AddBox({x, 1, 0}, {0.5f, 2, 6}).IsTrigger = true;
        auto& bar = AddBox({x, 3, 0}, {0.3f, 0.3f, 3}).Owner().Add<RigidBody>();
        // A kinematic bar is not moved by gravity or contacts, so it stays in place and keeps
        // turning.
        bar.SetKinematic(true);
        bar.SetAngularVelocity({0, 2, 0});
    }
    SceneObject& avatar = SceneObject::Create("Avatar");
    avatar.Add<RigidBody>();
    avatar.Add<CapsuleCollider>();
    Player::InitPhysics(avatar);
}

void DropRagdoll(float x) {
    const SceneObject& model = Avatars::GetRscModel(0)->Instantiate({x, 0.5f, 0}, Euler(30, 90, 0));
    // Every bone is made dynamic and every collider enabled, so that the model falls as loose
    // parts and meets the course.
    for (RigidBody* bone : model.GetAllInChildren<RigidBody>())
        bone->SetKinematic(false);
    for (Collider* collider : model.GetAllInChildren<Collider>())
        collider->SetEnabled(true);
}

/// A whole frame of exactly one physics step.
void StepSampleCourse(benchmark::State& state) {
    LaunchOptions options;
    options.DataDir = std::filesystem::temp_directory_path() / "tumblerun-physics-bench";
    options.Headless = true;
    Runtime runtime(options);
    RegisterContent();
    BuildSampleCourse();
    for (int i = 0; i < state.range(); ++i)
        DropRagdoll(float(i) * 3);
    for (auto _ : state)
        runtime.Frame(Time::DefaultFixedStep);
}
BENCHMARK(StepSampleCourse)->ArgName("ragdolls")->Arg(0)->Arg(1)->Arg(11)->Unit(benchmark::kMicrosecond);

} // namespace
