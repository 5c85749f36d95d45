#pragma once

#include "engine/render/Camera.h"

/// Gives `object` a camera with the game's bloom, both switched off until a `GenericCamera` is activated.
Camera& AddLens(SceneObject& object, float fieldOfView, float shadowDistance);
