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
#include "game/gameplay/course/LoadTrigger.h"
#include "game/gameplay/triggers/RevivePosTrigger.h"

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
    volume.Size = {0.4f, 10, 8};
    return gate;
}

void Course::Track(float from, float to, Lane lane) {
    Add([=](SceneObject& root) {
        SceneObject& ground = root.AddChild("Track", {(from + to) / 2, lane.Height - TrackDepth / 2, 0});
        ground.SetLayer(Layers::Ground);
        ground.Add<BoxCollider>().Size = {to - from, TrackDepth, lane.Width};
    });

    const int sections = std::max(1, int(std::lround((to - from) / SectionLength)));
    const float length = (to - from) / float(sections);
    for (int i = 0; i < sections; ++i) {
        const float start = from + length * float(i);
        Decorate([=](const Theme& theme) { return TrackModel(theme, length, lane.Width).At(start, lane.Height, 0); });
        for (const float side : {-1.f, 1.f})
            Pillar({start + length / 2, lane.Height - TrackDepth / 2, side * (lane.Width / 2 - 0.1f)});
    }
}

void Course::Pillar(Vector3 top, float radius) {
    Decorate([=](const Theme& theme) { return PillarModel(theme, top.y, radius).At(top.x, 0, top.z); });
    Seen.AddFoam({top.x, WaterLevel, top.z}, radius + 0.15f);
}

void Course::RevivePoint(float x) {
    Gate<RevivePosTrigger>("RevivePoint", x);
    Seen.Add(
        [x](const Theme& theme) {
            const Shape star = Decal(Rounded(StarOutline(5, 0.4f, 0.2f), 0.06f)).Turned(0, 90, 0);
            return Shape{Decal(CircleOutline(0.52f, 24)).Painted(Lerp(theme.Track, theme.Trim, 0.4f)),
                         star.Painted(Lighter(theme.Track, 0.6f)).At(0, 0.004f, 0)}
                .At(x, 0.004f, 0);
        },
        Looks::Shadow::None);
}

void Course::Place(ObstacleRsc obstacle, Vector3 position, Template::Builder adjust) {
    Add([=, recipe = Util::LoadResourceGO(ResourceNames::Get(obstacle))](SceneObject& root) {
        SceneObject& copy = recipe->Instantiate(position, NoRotation, &root);
        if (adjust)
            adjust(copy);
    });
}

void Course::EndInCelebration(float x) {
    End(x);
    Add([](SceneObject& root) { root.Add<Celebration>(); });
    // These stand under the fires that the celebration lights.
    Decorate([x](const Theme& theme) {
        return Brazier(theme).At(x - 6, 0, 1.35f).Mirrored(Axis::Forward).Repeated(3, {2.5f, 0, 0});
    });
}
