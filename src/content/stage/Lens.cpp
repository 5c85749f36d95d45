#include "content/stage/Lens.h"

#include "engine/render/MobileBloom.h"
#include "engine/scene/SceneObject.h"

Camera& AddLens(SceneObject& object, float fieldOfView, float shadowDistance) {
    auto& camera = object.Add<Camera>();
    camera.FieldOfView = fieldOfView;
    camera.ShadowDistance = shadowDistance;
    camera.SetEnabled(false);

    // The track is nearly white, and must not melt into its own glow.
    auto& bloom = object.Add<MobileBloom>();
    bloom.threshhold = 0.88f;
    bloom.intensity = 0.45f;
    bloom.SetEnabled(false);
    return camera;
}
