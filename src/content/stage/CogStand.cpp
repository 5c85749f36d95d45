/*
 * Builds the stand that carries an avatar on the title's pier, and the toothed wheel that the
 * title stage uses again for its clockwork. RegisterCogStand hands MakeStand to Resources under a
 * name. MakeStand builds the three meshes once and the template's lambda holds them, so all stands
 * made from it share them.
 */
#include "content/stage/CogStand.h"

#include "content/kit/Solids.h"
#include "content/kit/Tints.h"
#include "content/stage/StageLayout.h"
#include "engine/render/MeshRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Template.h"
#include "game/rewards/avatars/AvatarMagnet.h"

using namespace Kit;

namespace {

constexpr Color Brass = Hex(0xFFC93C);
constexpr Color Enamel = Hex(0xFF5C7A);
constexpr Color Steel = Hex(0xEEF3FF);
constexpr float Top = Stage::StandHeight;

Shape Carriage() {
    return {RoundedBox({0.6f, 0.3f, 0.5f}, 0.1f).Painted(Hex(0x4D7CFE)).At(0, 0.19f, 0),
            Cylinder(0.36f, 0.1f, 0.035f, 18).Painted(Enamel).At(0, Top - 0.075f, 0),
            Cylinder(0.31f, 0.04f, 0.015f, 18).Painted(Steel).At(0, Top - 0.02f, 0)};
}

TemplatePtr MakeStand() {
    const MeshPtr carriage = Mesh::Make(Carriage().Glossy().Data());
    const MeshPtr midCog = Mesh::Make(CogModel(8, 0.16f, 0.07f, Hex(0xFF8A2B)).Data());
    const MeshPtr outerCog = Mesh::Make(CogModel(12, 0.53f, 0.1f, Brass).Data());
    return Template::Make("Magnet", [=](SceneObject& stand) {
        // Spawn lies on top of the stand, so the stand's own origin is one Top lower, at height 0.
        stand.SetPose(Stage::Spawn - Axis::Up * Top, Euler(0, 90, 0));
        stand.Add<AvatarMagnet>();
        stand.Add<MeshRenderer>(carriage);
        stand.AddChild("MidCog", {0, 0.18f, -0.3f}).Add<MeshRenderer>(midCog).CastShadows = false;
        stand.AddChild("OuterCog", {0, Top - 0.16f, 0}, Euler(90, 0, 0)).Add<MeshRenderer>(outerCog);
    });
}

} // namespace

Shape CogModel(int teeth, float radius, float depth, Color paint) {
    // Up to 8 teeth, a tooth takes 26% of the radius. Beyond that it gets shorter as it gets
    // narrower: 12 teeth give 2.3 / 12, about 19%.
    const float tooth = radius * std::min(0.26f, 2.3f / float(teeth));
    const float body = radius - tooth;
    // Flat shapes face up. The turn makes them face -z, and the extra 0.004 keeps them from
    // flickering against the front face.
    const auto onFace = [&](const Shape& flat) { return flat.Turned(-90, 0, 0).At(0, 0, -depth / 2 - 0.004f); };
    return Shape{Extrude(CogOutline(teeth, radius, body), depth, depth * 0.2f).Painted(paint),
                 onFace(Decal(CircleOutline(body * 0.17f, 12)).At(body * 0.6f, 0, 0))
                     .Painted(Darker(paint, 0.35f))
                     .Around(5, Axis::Forward),
                 onFace(Dome(body * 0.27f).Scaled(1, 0.6f, 1)).Painted(Steel)}
        .Glossy(0.6f);
}

void RegisterCogStand() {
    Resources::Register("Props/Magnet", MakeStand);
}
