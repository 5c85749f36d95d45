/*
 * Registers four developer scenes that show the framework's demos: text, input, services and
 * capture. Each builder adds the demo components, sets the fields they need and then lays out a
 * panel whose buttons call the demos' methods or feed them a key. A component has to exist before
 * a button is bound to it, and for that reason some are added to the panel's own readouts between
 * two calls to the panel. The builders run when their scene is loaded, not at registration.
 */
#include "BrambleFramework/Capture/CaptureImg.h"
#include "BrambleFramework/components/SafeAreaDemo.h"
#include "BrambleFramework/demos/AGUIDemo.h"
#include "BrambleFramework/demos/DebugVol.h"
#include "BrambleFramework/demos/FpsDisplay.h"
#include "BrambleFramework/demos/ServerTimeDemo.h"
#include "BrambleFramework/demos/SingletonDemo.h"
#include "BrambleFramework/demos/XInputDemo.h"
#include "BrambleFramework/demos/capture/CaptureDemo.h"
#include "BrambleFramework/demos/capture/CaptureScreen.h"
#include "BrambleFramework/demos/capture/ChromaKey.h"
#include "BrambleFramework/demos/text/ArabicDemo.h"
#include "BrambleFramework/demos/text/LocDemo.h"
#include "BrambleFramework/demos/text/LocNum.h"
#include "BrambleFramework/settings/BrambleManager.h"
#include "BrambleFramework/time/ServerTime.h"
#include "content/devscenes/DevPanel.h"
#include "content/devscenes/DevScenes.h"
#include "content/devscenes/DevStage.h"
#include "content/kit/Solids.h"
#include "engine/core/Application.h"
#include "engine/core/Config.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/ui/graphics/RawImage.h"
#include "game/gameplay/Layers.h"

using namespace Kit;
using namespace DevStage;

namespace {

/// The demos answer on the console, in categories that a player's game keeps quiet.
void LetDemosSpeak() {
    BrambleSettings& settings = BrambleManager::Settings();
    // One value goes to all three categories. They sit on the shared settings and not on the
    // scene.
    settings.DbgBramble = settings.DbgCapture = settings.DbgWeb = true;
}

void BuildText(SceneObject& scene) {
    LetDemosSpeak();
    SceneObject& demos = scene.AddChild("Demos");
    auto& loc = demos.Add<LocDemo>();
    demos.Add<LocNum>();

    DevPanel panel = DevPanel::Page(scene, "Text", "Number formats go to the console.");
    panel.Heading("Localisation");
    // The readout is 40 + 2 x 46 = 132 high, which holds a single line at size 64 in place of two
    // at the usual 34.
    const auto level = panel.Readout("TxtLevel", 2);
    level->Size = 64;
    // The localised text sits on the readout's own object, and the demo keeps a reference to it so
    // that the buttons below have a text to work on.
    loc.LocLevel = level.Object().Add<LocText>(LocDemo::KeyLevel);
    panel.Watch("TxtLanguage", Loc::LangString);
    panel.Buttons(2);
    panel.Action("BtnLevel", "Next level", Palette::Go).OnClick(loc, &LocDemo::BtnLevelInc);
    panel.Action("BtnLanguage", "Next language").OnClick(loc, &LocDemo::BtnLang);

    panel.Heading("Arabic");
    const auto sentences = panel.Readout("TxtArabic", 11);
    sentences->Size = 40;
    auto& arabic = sentences.Object().Add<ArabicDemo>();
    // One sentence is given literally and the other by its key, so the drawing of the script can
    // be looked at apart from the lookup.
    arabic.Arabic = "اضغط لتجري وارفع إصبعك لتتوقف";
    arabic.LocKey = LocDemo::KeyLevelWin;
}

void AddFpsDisplay(SceneObject& parent) {
    // The position is that of the plate's centre: half of 500 and a margin of 40 make 290, and
    // half of 76 and a margin of 32 make 70.
    const auto plate =
        Plate(parent, Palette::Ink, 28).Named("FpsDisplay").Sized(500, 76).At(Anchor::TopLeft, {290, -70});
    const auto row = Row(plate, 0);
    auto& display = plate.Object().Add<FpsDisplay>();
    display.TxtCurr = PlainLabel(row, "FPS:", {38, Colors::White}).Named("TxtCurr").Flexible();
    display.TxtAvg = PlainLabel(row, "Avg:", {38, Colors::White}).Named("TxtAvg").Flexible();
}

/// Pops in, stays a moment and removes itself.
void BuildToast(SceneObject& root) {
    root.Add<RectTransform>().Place(Anchor::TopRight, {-40, -32}, {440, 110});
    // The radius of 55 is half the height of 110, so the ends of the panel are round.
    PlainLabel(Plate(root, Palette::Violet, 55), "A spawned panel", OnColor(Palette::Violet, 42));
    TweenCollection& tweens = PopIn(root);
    // The way out starts by itself, without a call to close the panel. Fade and shrinking wait the
    // same 1.5 s so that they run together; a change to one delay needs the same change to the
    // other.
    tweens.OutInit = TweenInit::OnStart;
    tweens.OutAlpha.After(1.5f);
    tweens.OutScale.After(1.5f);
    // Once the way out has ended the object is destroyed. Otherwise each press of the button would
    // leave one more unseen panel behind.
    tweens.OutEvent.Add(root, &SceneObject::Destroy);
}

void BuildInput(SceneObject& scene) {
    scene.AddChild("SafeAreaDemo").Add<SafeAreaDemo>();
    DevPanel panel = DevPanel::Page(scene, "Input and interface", "Move the pointer, or drag with any fingers.");
    auto& input = panel.Readout("TxtInput", 13, Anchor::TopLeft).Object().Add<XInputDemo>();
    auto& spawner = panel.Ground().Add<AGUIDemo>();
    // The spawner gets a template and not a finished panel, so each press can make a new one with
    // its own tweens.
    spawner.PfbSpawn = Template::Make("Toast", BuildToast);
    AddFpsDisplay(panel.Ground());

    panel.Buttons(3);
    panel.Action("BtnClear", "Clear sums", Palette::Leave).OnClick(input, &XInputDemo::ResetData);
    panel.Action("BtnSpawn", "New panel", Palette::Violet).OnClick(spawner, &AGUIDemo::Spawn);
    // The button is not bound to the demo. It feeds the key as if it were typed, so it works only
    // while the demo listens for the same key.
    panel.KeyAction("BtnSafeArea", "Safe area (A)", Key::A);
}

void BuildServices(SceneObject& scene) {
    LetDemosSpeak();
    scene.AddChild("Singleton").Add<SingletonDemo>();
    auto& time = scene.AddChild("ServerTime").Add<ServerTimeDemo>();
    time.TestConnection = Config::Text("time.connectionTest");

    DevPanel panel = DevPanel::Page(scene, "Time and singleton",
                                    "Starting again fetches the time anew. The first singleton outlives that, and "
                                    "the second is refused with an error.");
    panel.Watch("TxtTime", [&time] {
        // The test is only whether SVT is valid, so the second text also stands while the answer
        // is still on its way.
        return ServerTime::IsValid(time.SVT) ? Format("The server said {0}", time.SVT) : "No answer from the server";
    });
    // The search is made anew at each read, so the count follows what happens after a fresh start.
    panel.Watch("TxtSingletons", [] { return Format("Singletons: {0}", Scene::FindAll<SingletonDemo>().size()); });
    panel.Buttons(1);
    panel.ResetAction();
}

/// A box and a ball of known sizes.
void AddVolumes(SceneObject& scene) {
    // The sizes serve both the models and the colliders. They also give the volumes to expect on
    // the console: 0.5 cubed is 0.125 for the box, and a perfect ball of radius 0.25 has about
    // 0.065. The models come out a little smaller because of the rounded edges and flat faces.
    constexpr Vector3 BoxSize{0.5f};
    constexpr float BallRadius = 0.25f;
    SceneObject& volumes = scene.AddChild("Volumes");
    volumes.Add<DebugVol>();
    const Shape box = RoundedBox(BoxSize, 0.06f).Painted(Palette::Orange);
    AddModel(volumes, "Box", box, {-0.85f, BoxSize.y / 2, 0.2f}).Add<BoxCollider>().Size = BoxSize;
    const Shape ball = Sphere(BallRadius, 24).Painted(Palette::Leave).Segmented(Colors::White, 8).Glossy();
    AddModel(volumes, "Ball", ball, {0.85f, BallRadius, 0.2f}).Add<SphereCollider>().Radius = BallRadius;
}

/// Sees nothing but avatars, against the key colour.
Thumb& AddThumbCamera(SceneObject& scene, SceneObject& toy, Color32 key) {
    SceneObject& object = scene.AddChild("ThumbCamera", {0, 0.7f, -3});
    auto& camera = object.Add<Camera>();
    // The camera stays off so that it does not draw to the screen each frame. The thumbnail is
    // taken only when asked for.
    camera.SetEnabled(false);
    camera.FieldOfView = 30;
    // The mask leaves out the plaza and the volumes, so whatever is not the avatar shows the plain
    // background.
    camera.CullingMask = Layers::Mask(Layers::Avatar);
    camera.Clear = ClearMode::SolidColor;
    // The background has to be the very colour that ChromaKey looks for, which is why the key is
    // passed in and not written here a second time.
    camera.Background = Unpack(key);
    auto& thumb = object.Add<Thumb>();
    // The texture is square like the preview, so the picture is not stretched there.
    thumb.CapTex = RenderTexture::Make(256, 256);
    thumb.Objects = {toy};
    return thumb;
}

void BuildCapture(SceneObject& scene) {
    LetDemosSpeak();
    SceneObject& camera = AddView(scene, {0, 0.5f, 0}, 7.5f).Owner();
    AddPlaza(scene, 1.35f);
    AddVolumes(scene);
    SceneObject& toy = AddToy(scene, AvatarRsc::A001_ZonkGirl, ControllerRsc::RobotIntro, {}, 195);

    camera.Add<CaptureImg>();
    auto& still = camera.Add<CaptureDemo>();
    auto& screen = camera.Add<CaptureScreen>();
    screen.KeyCapture = Key::V;
    auto& chroma = camera.Add<ChromaKey>();
    chroma.Dir = Application::DataDir() / "Thumbs";
    // This has to follow the creation of the ChromaKey component, whose key colour it takes.
    Thumb& thumb = AddThumbCamera(scene, toy, chroma.Key);

    DevPanel panel = DevPanel::Dock(
        scene, "Capture", "Pictures go to the data folder. The console has the volumes of the box and the ball.");
    // As with the frame counter, the centre is placed: half of 256 and a margin of 40 make 168.
    auto& preview =
        Panel(panel.Ground(), "Thumbnail").Sized(256, 256).At(Anchor::TopRight, {-168, -168}).Object().Add<RawImage>();
    // Hidden until the first thumbnail is taken, as there is no picture to show before that.
    preview.SetEnabled(false);

    panel.Buttons(3);
    panel.Action("BtnStill", "Camera (C)").OnClick(still, &CaptureDemo::Activate);
    panel.Action("BtnScreen", "Screen (V)").OnClick(screen, &CaptureScreen::Activate);
    // The picture is taken first, since both the preview and the keying use it. Textures is
    // replaced and not added to, so each press passes on only the new picture, under the toy's
    // name. The captured references are to objects of this scene, which the button belongs to as
    // well.
    panel.Action("BtnThumb", "Thumbnail", Palette::Go).OnClick(thumb, [&thumb, &chroma, &preview, &toy] {
        preview.Source = thumb.CaptureScreen();
        preview.SetEnabled(true);
        chroma.Textures = {{toy.Name, preview.Source}};
        chroma.Activate();
    });
}

} // namespace

void RegisterDemos() {
    Scene::Register("DemoCapture", BuildCapture);
    Scene::Register("DemoInput", BuildInput);
    Scene::Register("DemoServices", BuildServices);
    Scene::Register("DemoText", BuildText);
}
