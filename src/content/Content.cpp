#include "content/Content.h"

#include "content/FrameworkAssets.h"
#include "content/avatars/Definitions.h"
#include "content/avatars/Models.h"
#include "content/screens/Screens.h"
#include "content/sounds/Sounds.h"
#include "engine/scene/Scene.h"
#include "game/gameplay/Layers.h"

void RegisterContent() {
    RegisterAvatarDefinitions();
    RegisterAvatarModels();
    Layers::SetUpCollisions();
    RegisterFrameworkAssets();
    RegisterSounds();
    RegisterRunScreens();
    Scene::Register("Loading", [](SceneObject&) {});
}
