#pragma once

#include "content/themes/Theme.h"
#include "engine/scene/Component.h"

class MeshRenderer;

/// The sky, the fog and the water, in the selected avatar's theme. The water follows the camera, so it never ends.
class Surroundings : public Component {
public:
    void Show(const Theme& theme);

protected:
    void OnCreate() override;
    void OnLateFrame() override;

private:
    Ref<MeshRenderer> Water;
    const Theme* Shown = nullptr;
};

/// Adds the light, the surroundings and the water that knocks out.
Surroundings& AddWorld(SceneObject& scene);
