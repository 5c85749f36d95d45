/*
 * Models the coin, the mega coin and the shield, and registers each as a trigger with its
 * collecting effect and as themed looks. The models ignore the theme they are given, so the
 * variants look alike, but each theme still has one under its own name. Layers of different depth
 * are stacked through each other so that a pickup reads the same from both sides.
 */
#include "content/Curves.h"
#include "content/course/kit/Looks.h"
#include "content/course/props/Props.h"
#include "content/kit/Solids.h"
#include "content/kit/Tints.h"
#include "content/screens/kit/Palette.h"
#include "engine/physics/Collider.h"
#include "engine/resources/Resources.h"
#include "game/foundation/resources/ResourceNames.h"
#include "game/gameplay/Layers.h"
#include "game/gameplay/course/spawning/Pickup.h"

using namespace Kit;

namespace {

/// Pickups keep their colours in every theme, and partly shine by themselves so that no shade dulls them.
constexpr float Shine = 0.45f;

/// A disc with a raised rim that faces along z.
Shape Medal(float radius, Color metal, int sides) {
    // Half a profile for a radius of 1, as distance from the middle and height: the rim rises to
    // 0.19 and the face lies at 0.1. The fade turns the face orange and leaves the rim metal. It
    // comes before the mirroring, since its heights describe one side only.
    const Outline face{{1, 0}, {0.96f, 0.17f}, {0.8f, 0.19f}, {0.72f, 0.1f}, {0, 0.1f}};
    return Lathe(face, sides)
        .Painted(metal)
        .Faded(Lerp(metal, Palette::Orange, 0.75f), {0, 0.17f, 0}, {0, 0.1f, 0})
        .Mirrored(Axis::Up)
        .Pointing(Axis::Forward)
        .Scaled(radius);
}

Shape Star(float radius, float depth) {
    return Extrude(StarOutline(5, radius, radius * 0.52f), depth);
}

Shape CoinModel(const Theme&) {
    // The star reaches 0.055 from the middle, above the face at 0.03 but just under the rim at
    // 0.057.
    return Shape{Medal(0.3f, Palette::Coin, 14), Star(0.19f, 0.11f).Painted(Lighter(Palette::Coin, 0.6f))}
        .Glossy()
        .Glowing(Shine);
}

Shape MegaCoinModel(const Theme&) {
    const Shape jewel = Sphere(0.05f, 6).Painted(Palette::Leave).At(0, 0.41f, 0.075f).Mirrored(Axis::Forward);
    // The white star is 0.04 deeper than the violet one, so it stands out by 0.02 on both sides.
    return Shape{Medal(0.47f, Palette::Coin, 18), Star(0.32f, 0.2f).Painted(Palette::Violet),
                 Star(0.17f, 0.24f).Painted(Colors::White), jewel.Around(5, Axis::Forward)}
        .Glossy()
        .Glowing(Shine)
        .At(0, 0.1f, 0);
}

Shape ShieldModel(const Theme&) {
    const Outline corners{{0, -0.42f}, {0.33f, -0.14f}, {0.35f, 0.3f},  {0.16f, 0.31f},
                          {0, 0.41f},  {-0.16f, 0.31f}, {-0.35f, 0.3f}, {-0.33f, -0.14f}};
    const Shape plate = Extrude(Rounded(corners, 0.07f), 0.13f, 0.04f);
    // The inner plate is smaller but 1.45 times as deep, 0.19 against 0.13. It breaks through both
    // faces and leaves a white border.
    return Shape{plate.Painted(Colors::White), plate.Scaled(0.8f, 0.8f, 1.45f).Painted(Palette::Shield),
                 Star(0.17f, 0.23f).Painted(Colors::White).At(0, 0.02f, 0)}
        .Glossy()
        .Glowing(Shine)
        .At(0, 0.05f, 0);
}

void RegisterPickup(PickupRsc kind, float reach, Looks::Model model, const char* effect) {
    // `effect` is captured as a bare pointer, so the text must outlive the registration, as string
    // literals do.
    Resources::Register(ResourceNames::Get(kind), [=] {
        // The sparkle is loaded once, with the template, and shared by its copies.
        return Template::Make(ToString(kind), [=, sparkle = Resources::Load<Template>(effect)](SceneObject& root) {
            root.SetLayer(Layers::Trigger);
            auto& volume = root.Add<SphereCollider>();
            volume.IsTrigger = true;
            volume.Radius = reach;

            auto& pickup = root.Add<Pickup>();
            pickup.RscMesh = kind;
            pickup.IdleRot = {0, 150, 0};
            pickup.CollectRot = {0, 1300, 0};
            pickup.CollectTrans = {1.4f, 1.7f, 0}; // Forwards too, or the runner would leave it behind at once.
            pickup.CollectCurve = Curves::EaseOut();
            pickup.CollectTime = 0.4f;
            pickup.CollectVfx = sparkle;
            if (kind == PickupRsc::MegaCoin)
                pickup.CollectText = Resources::Load<Template>("Pickups/MegaCoinText");
        });
    });
    Looks::Register(ResourceNames::Get(kind), [=] { return Looks(model); });
}

} // namespace

void RegisterPickups() {
    // Each reach is a little more than the model's own size, such as 0.35 for a coin of radius
    // 0.3, so that a near miss still collects.
    RegisterPickup(PickupRsc::Coin, 0.35f, CoinModel, "VFX/CoinCollect");
    RegisterPickup(PickupRsc::MegaCoin, 0.5f, MegaCoinModel, "VFX/MegaCoinCollect");
    RegisterPickup(PickupRsc::Shield, 0.45f, ShieldModel, "VFX/ShieldCollect");
}
