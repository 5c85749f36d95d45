#include "content/Content.h"

#include "engine/scene/Scene.h"

void RegisterContent() {
    Scene::Register("Loading", [](SceneObject&) {});
}
