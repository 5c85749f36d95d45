#include "content/scenes/MainScene.h"

#include "content/course/Streams.h"
#include "content/sounds/Sounds.h"
#include "content/world/World.h"
#include "engine/scene/Scene.h"
#include "game/foundation/Stats.h"
#include "game/gameplay/foe/FoeManager.h"
#include "game/gameplay/knockout/Revive.h"

namespace {

void AddManagers(SceneObject& scene) {
    scene.AddChild("Stats").Add<Stats>();
    scene.AddChild("Revive").Add<Revive>();
    scene.AddChild("FoeManager").Add<FoeManager>();
}

void BuildMain(SceneObject& scene) {
    AddManagers(scene);
    AddWorld(scene);
    AddStreams(scene);
    Sounds::AddMusic(scene);
    // TODO(AddCameras): AddCameras(scene);
    // TODO(MainMenu): AddInterface(scene);
}

} // namespace

void RegisterMainScene() {
    Scene::Register("Main", BuildMain);
}
