#pragma once

#include "content/kit/Shape.h"
#include "game/foundation/resources/AvatarRsc.h"

class Camera;
class SceneObject;

/// The sets of the developer's scenes.
namespace DevStage {

/// Runs the game's start-up sequence before anything that is added after it.
void AddStartUp(SceneObject& scene);
/// Adds the game's sky, light and water, and a listening main camera that shows `subject` above a docked panel.
Camera& AddView(SceneObject& scene, Vector3 subject, float distance, float pitch = 22, float yaw = 0);

/// Solid floors with their top at height 0, about the origin.
void AddPlaza(SceneObject& scene, float radius);
void AddTrack(SceneObject& scene, float length);

SceneObject& AddModel(SceneObject& parent, std::string name, const Kit::Shape& shape, Vector3 position = {});
/// An avatar that stands on the ground, as far as its controller knows.
SceneObject& AddToy(SceneObject& parent, AvatarRsc avatar, ControllerRsc controller, Vector3 position, float yaw);

} // namespace DevStage
