#include "content/Content.h"

#include "content/FrameworkAssets.h"
#include "engine/scene/Scene.h"
#include "game/gameplay/Layers.h"

void RegisterContent() {
    Layers::SetUpCollisions();
    RegisterFrameworkAssets();
    Scene::Register("Loading", [](SceneObject&) {});
}
