#include "content/Content.h"

#include "engine/scene/Scene.h"
#include "game/gameplay/Layers.h"

void RegisterContent() {
    Layers::SetUpCollisions();
    Scene::Register("Loading", [](SceneObject&) {});
}
