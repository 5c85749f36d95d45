/*
 * Shows a line by creating a scene object with an unlit LineRenderer, and a DebugRay whose routine
 * destroys that object after the given seconds. Outside the editor nothing is created.
 */
#include "engine/render/DebugRay.h"

#include "engine/core/Application.h"
#include "engine/render/LineRenderer.h"
#include "engine/scene/SceneObject.h"

void DebugRay::Draw(Vector3 origin, Vector3 direction, Color color, float seconds) {
    if (!Application::IsEditor())
        return;
    SceneObject& object = SceneObject::Create("DebugRay");
    auto& line = object.Add<LineRenderer>();
    line.Mat = Material::Make(Shading::Unlit);
    // The length of the direction counts: it is not normalised.
    line.Points = {origin, origin + direction};
    line.StartWidth = line.EndWidth = 0.02f;
    line.StartColor = line.EndColor = color;
    auto& ray = object.Add<DebugRay>();
    ray.StartRoutine(ray.Expire(seconds));
}

Routine DebugRay::Expire(float seconds) {
    co_await Seconds(seconds);
    Owner().Destroy();
}
