/*
 * Turns a chunk's plan into a playable template and a set of themed looks. While a plan runs, its
 * calls build nothing: they queue builders in Parts and models in Seen. Build later runs the parts
 * in the order they were added, under a fresh root that already has its Chunk, endpoint and load
 * trigger. Some calls feed both lists, as Track does with its collider and its meshes, so the two
 * sides stay aligned by using the same arguments.
 */
#include "content/course/kit/Course.h"

#include "BrambleFramework/util/Util.h"
#include "content/kit/Solids.h"
#include "content/kit/Tints.h"
#include "engine/physics/Collider.h"
#include "engine/resources/Resources.h"
#include "game/foundation/resources/ResourceNames.h"
#include "game/gameplay/Layers.h"
#include "game/gameplay/course/Celebration.h"
#include "game/gameplay/course/Chunk.h"
#include "game/gameplay/course/Difficulty.h"
#include "game/gameplay/course/LoadTrigger.h"
#include "game/gameplay/course/spawning/SpawnPickup.h"
#include "game/gameplay/obstacles/ObstacleLoop.h"
#include "game/gameplay/triggers/RevivePosTrigger.h"
#include "game/menus/audio/AudioNode.h"

using namespace Kit;

namespace {

/// Longer track is cut into meshes of about this length, so that what is out of view is not drawn.
constexpr float SectionLength = 6;

Shape Brazier(const Theme& theme) {
    const Outline profile{{0.09f, -0.2f}, {0.07f, 0.35f}, {0.2f, 0.48f}, {0.22f, 0.62f}, {0.15f, 0.62f}, {0, 0.54f}};
    return Lathe(profile, 10).Painted(theme.Frame).Glossy();
}

} // namespace

void Course::Register(ChunkRsc kind, Plan plan) {
    // Runs the plan afresh for each of the two callbacks below, so a plan has to lay out the same
    // course every time. Whatever depends on the current difficulty belongs in From, which tests
    // it when the chunk is built.
    const auto planned = [plan] {
        Course course;
        plan(course);
        return course;
    };
    Resources::Register(ResourceNames::Get(kind), [=] {
        return Template::Make(std::string(ToString(kind)),
                              [kind, course = planned()](SceneObject& root) { course.Build(root, kind); });
    });
    Looks::Register(ResourceNames::Get(kind), [=] { return planned().Seen; });
}

void Course::Build(SceneObject& root, ChunkRsc kind) const {
    auto& chunk = root.Add<Chunk>();
    chunk.RscMesh = kind;
    // Length is 0 until End is called, so a plan without an End leaves the endpoint at the origin.
    chunk.Endpoint = root.AddChild("Endpoint", {Length, 0, 0});
    AddGateVolume(root, "LoadTrigger", 0.5f).Add<LoadTrigger>();
    for (const Template::Builder& part : Parts)
        part(root);
}

SceneObject& Course::AddGateVolume(SceneObject& root, std::string name, float x) {
    SceneObject& gate = root.AddChild(std::move(name), {x, 0, 0});
    auto& volume = gate.Add<BoxCollider>();
    volume.IsTrigger = true;
    volume.Centre = {0, 3, 0};
    // Around a centre at height 3 this covers y from -2 to 8 and z from -4 to 4.
    volume.Size = {0.4f, 10, 8};
    return gate;
}

void Course::Track(float from, float to, Lane lane) {
    Add([=](SceneObject& root) {
        SceneObject& ground = root.AddChild("Track", {(from + to) / 2, lane.Height - TrackDepth / 2, 0});
        ground.SetLayer(Layers::Ground);
        ground.Add<BoxCollider>().Size = {to - from, TrackDepth, lane.Width};
    });

    // Rounds to the nearest whole section: 32 units give 5 of 6.4 each, and 3.6 units give 1.
    // Under 3 units the rounding yields 0, which max raises to 1 so that the next line does not
    // divide by zero. The collider is a single box whatever the count.
    const int sections = std::max(1, int(std::lround((to - from) / SectionLength)));
    const float length = (to - from) / float(sections);
    for (int i = 0; i < sections; ++i) {
        const float start = from + length * float(i);
        Decorate([=](const Theme& theme) { return TrackModel(theme, length, lane.Width).At(start, lane.Height, 0); });
        for (const float side : {-1.f, 1.f})
            Pillar({start + length / 2, lane.Height - TrackDepth / 2, side * (lane.Width / 2 - 0.1f)});
    }
}

void Course::Plaza(float x, float radius) {
    Add([=](SceneObject& root) {
        // Four planks make an octagon. All but the one that is run on lie a little low, so as not to trip the avatar.
        for (const float yaw : {0.f, 45.f, 90.f, 135.f}) {
            SceneObject& plank =
                root.AddChild("Plaza", {x, -TrackDepth / 2 - (yaw > 0 ? 0.02f : 0), 0}, Euler(0, yaw, 0));
            plank.SetLayer(Layers::Ground);
            // Half the width over half the length is 0.4 / 0.97, close to the tangent of 22.5
            // degrees, so planks 45 degrees apart meet near their corners.
            plank.Add<BoxCollider>().Size = {radius * 1.94f, TrackDepth, radius * 0.8f};
        }
    });
    Decorate([=](const Theme& theme) { return PlazaModel(theme, radius).At(x, 0, 0); });
    for (const float side : {-1.f, 1.f})
        Pillar({x, -TrackDepth / 2, side * (radius - 0.4f)}, 0.4f);
}

void Course::Pillar(Vector3 top, float radius) {
    Decorate([=](const Theme& theme) { return PillarModel(theme, top.y, radius).At(top.x, 0, top.z); });
    Seen.AddFoam({top.x, WaterLevel, top.z}, radius + 0.15f);
}

void Course::Mark(Looks::Model model) {
    // The whole shape is lifted as one, so layers within a mark need a small lift of their own, as
    // the star in RevivePoint has.
    Seen.Add([model = std::move(model)](const Theme& theme) { return model(theme).At(0, 0.004f, 0); },
             Looks::Shadow::None);
}

void Course::RevivePoint(float x) {
    Gate<RevivePosTrigger>("RevivePoint", x);
    Mark([x](const Theme& theme) {
        const Shape star = Decal(Rounded(StarOutline(5, 0.4f, 0.2f), 0.06f)).Turned(0, 90, 0);
        return Shape{Decal(CircleOutline(0.52f, 24)).Painted(Lerp(theme.Track, theme.Trim, 0.4f)),
                     star.Painted(Lighter(theme.Track, 0.6f)).At(0, 0.004f, 0)}
            .At(x, 0, 0);
    });
}

void Course::Place(ObstacleRsc obstacle, Vector3 position, Template::Builder adjust) {
    // The recipe is loaded while the plan runs, not when the chunk is built, so the obstacle has
    // to be loadable by then.
    Add([=, recipe = Util::LoadResourceGO(ResourceNames::Get(obstacle))](SceneObject& root) {
        SceneObject& copy = recipe->Instantiate(position, NoRotation, &root);
        if (adjust)
            adjust(copy);
    });
}

void Course::Place(ObstacleRsc obstacle, Vector3 position, float yaw) {
    Place(obstacle, position, [yaw](SceneObject& copy) { copy.SetLocalRotation(Euler(0, yaw, 0)); });
}

void Course::PlaceInStep(const std::vector<Dancer>& dancers) {
    for (std::size_t ahead = 0; const Dancer& dancer : dancers)
        Place(dancer.Kind, dancer.Position, [dancer, ahead = ahead++](SceneObject& copy) {
            copy.SetLocalRotation(Euler(0, dancer.Yaw, 0));
            // Each kind placed in step must carry an ObstacleLoop, since the result is
            // dereferenced directly.
            auto& loop = *copy.Get<ObstacleLoop>();
            if (dancer.Silent && loop.AudNode) {
                loop.AudNode->PlayOnStart = false;
                loop.AudNode = nullptr;
            }
            // The first keeps its own time and its Lag is not used. Without this return it would
            // become its own leader.
            if (ahead == 0)
                return;
            // This copy is the newest child, so going back by ahead finds the first dancer: with
            // 10 children and ahead at 2, that is index 7. It holds only while each dancer adds
            // exactly one child to root and nothing else is added between them.
            const std::vector<SceneObject*>& placed = copy.Parent()->Children();
            loop.Leader = placed[placed.size() - 1 - ahead]->Get<ObstacleLoop>();
            loop.Lag = dancer.Lag;
        });
}

void Course::Coins(float from, float to, int most) {
    Add([=](SceneObject& root) {
        SceneObject& row = root.AddChild("Coins", {(from + to) / 2, 0.5f, 0});
        auto& box = row.Add<BoxCollider>();
        box.IsTrigger = true;
        // Without height or depth the box is a line, and with equal ends it shrinks to a point,
        // which suits a single coin.
        box.Size = {to - from, 0, 0};
        auto& spawn = row.Add<SpawnPickup>();
        spawn.Rsc = PickupRsc::Coin;
        spawn.ActivateOnLoad = true;
        spawn.NumMin = 0;
        spawn.NumMax = most;
        spawn.EvenSpacing = {.X = true};
    });
}

void Course::From(Diff least, const std::function<void(Course&)>& plan) {
    // The plan runs on a scratch course at any difficulty; the test waits until the chunk is
    // instantiated. Only parts and looks are carried over, so an End inside the plan has no effect
    // on this course.
    Course extra;
    plan(extra);
    Add([least, parts = extra.Parts](SceneObject& root) {
        if (Difficulty::Curr() >= least)
            for (const Template::Builder& part : parts)
                part(root);
    });
    Seen.AddCustom([least, seen = extra.Seen](const Theme& theme) {
        return [least, looks = seen.Make("Extra", theme)](SceneObject& root) {
            if (Difficulty::Curr() >= least)
                looks->Instantiate(&root);
        };
    });
}

void Course::EndInCelebration(float x) {
    End(x);
    Add([](SceneObject& root) { root.Add<Celebration>(); });
    // These stand under the fires that the celebration lights.
    Decorate([x](const Theme& theme) {
        // Gives three pairs, at x - 6, x - 3.5 and x - 1: for a chunk of 32 that is 26, 28.5 and
        // 31.
        return Brazier(theme).At(x - 6, 0, 1.35f).Mirrored(Axis::Forward).Repeated(3, {2.5f, 0, 0});
    });
}
