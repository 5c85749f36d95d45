/*
 * Assembles the "Main" scene in one pass: interface, managers, developer tools, services, world,
 * music, title stage and cameras. The helpers here hang their components on named children of the
 * scene, and a later helper may look up by name what an earlier one added. The order of the calls
 * in BuildMain is therefore part of how the scene works.
 */
#include "content/scenes/MainScene.h"

#include "content/course/Streams.h"
#include "content/course/props/Props.h"
#include "content/rewards/Rewards.h"
#include "content/scenery/Background.h"
#include "content/scenes/WarmUp.h"
#include "content/screens/Interface.h"
#include "content/screens/versus/VersusScreens.h"
#include "content/sounds/Sounds.h"
#include "content/stage/Cameras.h"
#include "content/stage/TitleStage.h"
#include "content/world/World.h"
#include "engine/scene/Scene.h"
#include "engine/ui/CanvasGroup.h"
#include "game/challenge/ChallengeSkip.h"
#include "game/devtools/DebugAutomation.h"
#include "game/devtools/DebugInput.h"
#include "game/foundation/Stats.h"
#include "game/gameplay/Layers.h"
#include "game/gameplay/foe/FoeManager.h"
#include "game/gameplay/knockout/Revive.h"
#include "game/modes/royale/BotManager.h"
#include "game/modes/scream/Scream.h"
#include "game/services/AdManager.h"
#include "game/services/Permit.h"
#include "game/services/RecordManager.h"
#include "game/services/feedback/FeedbackManager.h"

namespace {

void AddManagers(SceneObject& scene) {
    scene.AddChild("Stats").Add<Stats>();
    scene.AddChild("Revive").Add<Revive>();
    scene.AddChild("ChallengeSkip").Add<ChallengeSkip>();
    scene.AddChild("FoeManager").Add<FoeManager>();
    scene.AddChild("BotManager").Add<BotManager>();
    AddVersus(scene);

    SceneObject& scream = scene.AddChild("Scream");
    scream.Add<AudioSource>();
    scream.Add<Scream>();
}

void AddServices(SceneObject& scene) {
    SceneObject& services = scene.AddChild("Services");
    services.Add<AdManager>();
    services.Add<Permit>();
    services.Add<RecordManager>();
    services.Add<FeedbackManager>();
}

void AddDeveloper(SceneObject& scene) {
    SceneObject& developer = scene.AddChild("DebugInput");
    developer.Tag = Tags::DebugInput;
    auto& keys = developer.Add<DebugInput>();
    // Both canvases are looked up by name and used without a check for null, so AddInterface must
    // have run before, and the names here must stay the same as the ones it gives them.
    keys.GrpMainCanvas = scene.Child("MainCanvas")->Add<CanvasGroup>();
    keys.GrpCounters = scene.Child("CounterCanvas")->Add<CanvasGroup>();
    auto& automation = developer.Add<DebugAutomation>();
    automation.Platforms = {Device::Android, Device::IPhone};
    // The component is added in any case, and the Autoplay option decides whether it is enabled.
    automation.Enabled = Application::Options().Autoplay;
}

void BuildMain(SceneObject& scene) {
    // First, since its menu host runs the start-up sequence if the boot scene was left out.
    AddInterface(scene);
    AddManagers(scene);
    AddDeveloper(scene);
    AddServices(scene);
    AddWorld(scene);
    AddStreams(scene);
    AddBackground(scene);
    Sounds::AddMusic(scene);
    // The starting area is an argument of the title stage, so it is built first and its result
    // handed on.
    AddTitleStage(scene, AddStartingArea(scene));
    AddCameras(scene);
    AddPrizeMachine(scene);
    AddPromotions(scene);
    // A headless run has no use for pictures painted ahead of time, so it goes without the
    // warm-up.
    if (!Application::IsHeadless())
        scene.AddChild("WarmUp").Add<WarmUp>();
}

} // namespace

void RegisterMainScene() {
    Scene::Register("Main", BuildMain);
}
