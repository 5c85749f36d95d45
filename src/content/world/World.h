#pragma once

#include "content/themes/Theme.h"
#include "engine/render/Light.h"

class MeshRenderer;

/// The sky, the light, the air and the water, in the selected avatar's theme. They follow the camera, so never end.
class Surroundings : public Component {
public:
    explicit Surroundings(Light& sun) : Sun(sun) {}

    void Show(const Theme& theme);

protected:
    void OnCreate() override;
    void OnLateFrame() override;

private:
    Ref<Light> Sun;
    Ref<MeshRenderer> Water;
    Ref<SceneObject> Air;
    const Theme* Shown = nullptr;
};

/// Adds the light, the surroundings and the water that knocks out.
Surroundings& AddWorld(SceneObject& scene);
