#pragma once

#include "engine/render/Camera.h"

/// How much of an object's body a camera's picture shows: of the pixels where the body alone would be drawn, the share
/// where it shows in the picture, since nothing solid stands before it there. Hazards are left out of every picture,
/// as what may strike is allowed to stand in the way.
float VisibleShare(const Camera& camera, const SceneObject& subject, glm::ivec2 size = {135, 240});
