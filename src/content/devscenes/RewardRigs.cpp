/*
 * Builds and registers a scene that sets off coin and shield showers and opens the prize machine
 * from a page of buttons. The interface, the view, the machine and the rig components are made
 * before the panel whose buttons call them. The Curtain comes last and switches the camera and the
 * panel's canvas off and on as prize events arrive.
 */
#include "content/devscenes/DevPanel.h"
#include "content/devscenes/DevScenes.h"
#include "content/devscenes/DevStage.h"
#include "content/rewards/Rewards.h"
#include "content/screens/Interface.h"
#include "engine/scene/Scene.h"
#include "game/devtools/rigs/DebugFaceCam.h"
#include "game/devtools/rigs/DebugPrize.h"
#include "game/devtools/rigs/DebugShower.h"
#include "game/menus/MainCanvas.h"

using namespace Kit;
using namespace DevStage;

namespace {

/// Hides the rig's own camera and controls while the prize machine is open.
class Curtain : public Component {
public:
    std::vector<Ref<SceneObject>> Hidden;

protected:
    void OnEnable() override { Listen(EventManager::OnPrize, &Curtain::OnPrize); }

private:
    // An opening event hides the objects and a closing one shows them again. The Curtain's own
    // object must stay out of Hidden, so that it is still active to hear the closing event.
    void OnPrize(const PrizeEventArgs& e) {
        for (const Ref<SceneObject>& object : Hidden)
            object->SetActive(!e.Open);
    }
};

void AddFaceFrame(SceneObject& parent) {
    const auto frame = Plate(parent, Palette::Ink.WithAlpha(0.62f), 32).Named("FaceCam");
    frame.Frame().Place(Anchor::BottomLeft, {}, {});
    frame.Object().Add<DebugFaceCam>();
    Picture(frame, Icon::Person, 110).At(Anchor::Centre, {0, 24});
    PlainLabel(frame, "Face camera", {28, Colors::White}).Inset({8, 14, 8, 156});
}

void BuildRewards(SceneObject& scene) {
    // The menu host opens the showers and the machine's screen, and here has no title to show.
    AddInterface(scene);
    scene.Child("MainCanvas")->Get<MainCanvas>()->PfbMainMenu = Template::Make("NoTitle", [](SceneObject&) {});
    scene.Descendant("MainGradient")->SetActive(false);
    scene.AddChild("RecordManager").Add<RecordManager>();
    AddView(scene, {}, 10);
    AddPrizeMachine(scene);

    SceneObject& rigs = scene.AddChild("Rigs");
    auto& prize = rigs.Add<DebugPrize>();
    auto& shower = rigs.Add<DebugShower>();

    DevPanel panel = DevPanel::Page(scene, "Rewards", "What is won here is kept. A prize costs 500 coins.");
    panel.Buttons(2);
    panel.Action("BtnCoinShower", "Coin shower", Palette::Orange).OnClick(shower, &DebugShower::ClkCoinShower);
    panel.Action("BtnShieldShower", "Shield shower").OnClick(shower, &DebugShower::ClkShieldShower);
    panel.Buttons(1);
    panel.Action("BtnMachine", "Prize machine", Palette::Violet).OnClick(prize, &DebugPrize::ClkPrize);
    AddFaceFrame(panel.Ground());
    // Looks up the camera that AddView made and the canvas that came with the panel, so this has
    // to follow both.
    rigs.Add<Curtain>().Hidden = {scene.Child("MainCamera"), scene.Child("DevCanvas")};
}

} // namespace

void RegisterRewardRigs() {
    Scene::Register("DebugRewards", BuildRewards);
}
