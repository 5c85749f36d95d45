#pragma once

#include "engine/render/View.h"
#include "engine/render/gl/Shadows.h"

/// The directional light of the scene.
struct KeyLight {
    Vector3 Direction{}; ///< The way it shines.
    Color Tint;
    float Intensity = 1;

    static KeyLight Find();
};

/// Hands the shaders what is the same for all of one picture: the eye, the lights, the atmosphere and the time.
void UploadLighting(const Camera& camera, const View& view, const KeyLight& key, const Shadows& shadows);
