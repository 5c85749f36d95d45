/*
 * Supplies the body that totem obstacles share: a two-faced model, and the harm and collision that
 * go with it. Callers add the movement and any extra dressing, and can pass a foot away from the
 * origin when the root is to serve as a pivot.
 */
#include "content/course/chunks/Totem.h"

#include "content/course/kit/ObstacleKit.h"
#include "content/course/kit/TrackModels.h"
#include "content/kit/Solids.h"
#include "content/kit/Tints.h"

using namespace Kit;

namespace {

constexpr Color Ink = Hex(0x2B2D5C);

Shape Face(const Theme& theme) {
    const Shape eye{
        Sphere(0.115f, 8).Scaled(1, 1, 0.6f).Glossy(),
        Sphere(0.055f, 6).Painted(Ink).At(-0.01f, 0.015f, 0.05f),
        RoundedBox({0.24f, 0.07f, 0.09f}, 0.03f, 1).Painted(Ink).Turned(0, 0, 22).At(0, 0.12f, 0),
    };
    return {
        eye.Turned(-15, 20, 0).At(0.14f, 0.08f, 0.33f).Mirrored(),
        Sphere(0.075f, 6).Painted(theme.Frame).At(0, -0.04f, 0.39f),
        RoundedBox({0.36f, 0.12f, 0.12f}, 0.05f, 1)
            .Striped(Lighter(Ink, 0.7f), Axis::Right, 0.06f)
            .At(0, -0.17f, 0.31f),
    };
}

} // namespace

Shape TotemModel(const Theme& theme) {
    return {
        Hazardous(Cylinder(TotemRadius, 0.56f, 0.12f), theme, Axis::Up, 0.14f).At(0, 0.3f, 0),
        Torus(TotemRadius - 0.04f, 0.08f, 12, 5).Painted(theme.Frame).Glossy().At(0, 0.6f, 0),
        Cylinder(TotemRadius + 0.02f, 0.62f, 0.18f).Painted(theme.Hazard).Glossy(0.6f).At(0, 0.94f, 0),
        Face(theme).At(0, 0.95f, 0).Around(2),
    };
}

void AddTotem(SceneObject& root, Vector3 foot) {
    Harmful(root, 380);
    // The rod starts one radius up, so a rounded end of 0.36 just touches the foot instead of
    // reaching below it.
    AddRod(root, foot + Vector3{0, TotemRadius, 0}, foot + Vector3{0, 0.95f, 0}, TotemRadius);
}
