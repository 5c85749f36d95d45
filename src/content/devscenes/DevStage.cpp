/*
 * Builds the parts that the scene builders share: the start-up object, the camera with its world,
 * solid floors and posed avatars. AddModel turns a Kit::Shape into a mesh on a new child object,
 * and AddFloor gives such an object the ground layer and a box to stand on. The functions keep no
 * state of their own and add to the object they are given.
 */
#include "content/devscenes/DevStage.h"

#include "BrambleFramework/util/Loading.h"
#include "content/course/kit/TrackModels.h"
#include "content/world/World.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioListener.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "game/foundation/Settings.h"
#include "game/foundation/resources/ResourceNames.h"
#include "game/gameplay/Layers.h"

namespace DevStage {

namespace {

class StartUp : public Component {
protected:
    void OnCreate() override { Settings::Init(); }
};

void AddFloor(SceneObject& scene, const Kit::Shape& model, Vector2 size) {
    SceneObject& floor = AddModel(scene, "Floor", model);
    floor.SetLayer(Layers::Ground);
    auto& box = floor.Add<BoxCollider>();
    // Half the depth down, so the box reaches from -TrackDepth up to height 0.
    box.Centre = {0, -TrackDepth / 2, 0};
    box.Size = {size.x, TrackDepth, size.y};
}

} // namespace

void AddStartUp(SceneObject& scene) {
    scene.AddChild("StartUp").Add<StartUp>();
}

Camera& AddView(SceneObject& scene, Vector3 subject, float distance, float pitch, float yaw) {
    constexpr float Dip = 5; ///< Degrees that it looks below the subject.
    AddWorld(scene);
    // Steps back from the subject along the line of sight. Dip goes into the rotation alone, so
    // the subject sits above the middle of the picture: from 10 units away, the centre of the view
    // passes about 0.87 below it.
    const Vector3 place = subject - Euler(pitch, yaw, 0) * Axis::Forward * distance;
    SceneObject& object = scene.AddChild("MainCamera", place, Euler(pitch + Dip, yaw, 0));
    object.Tag = Tags::MainCamera;
    object.Add<AudioListener>();
    auto& camera = object.Add<Camera>();
    camera.FieldOfView = 40;
    camera.ShadowDistance = distance + 6;
    return camera;
}

void AddPlaza(SceneObject& scene, float radius) {
    const Theme& theme = Theme::Of(ThemeRsc::Default);
    AddFloor(scene, {PlazaModel(theme, radius), PillarModel(theme, -TrackDepth, radius / 3)}, Vector2{2 * radius});
}

void AddTrack(SceneObject& scene, float length) {
    const Theme& theme = Theme::Of(ThemeRsc::Default);
    // A length of 40 gives ten pillars at x = 2, 6 and so on to 38, which the shift by -20 below
    // moves to -18 to 18. A remainder of less than 4 gets no pillar.
    const Kit::Shape pillars = PillarModel(theme, -TrackDepth).At(2, 0, 0).Repeated(int(length / 4), {4, 0, 0});
    AddFloor(scene, Kit::Shape{TrackModel(theme, length), pillars}.At(-length / 2, 0, 0), {length, TrackWidth});
}

SceneObject& AddModel(SceneObject& parent, std::string name, const Kit::Shape& shape, Vector3 position) {
    SceneObject& model = parent.AddChild(std::move(name), position);
    model.Add<MeshRenderer>(Mesh::Make(shape.Data()));
    return model;
}

SceneObject& AddToy(SceneObject& parent, AvatarRsc avatar, ControllerRsc controller, Vector3 position, float yaw) {
    const TemplatePtr model = Util::LoadResourceGO(ResourceNames::GetModel(avatar));
    SceneObject& toy = model->Instantiate(position, Euler(0, yaw, 0), &parent);
    // The model must bring an Animator at its root, as none is added here.
    Animator& animator = *toy.Get<Animator>();
    animator.SetController(Util::LoadResourceRAC(ResourceNames::Get(controller)));
    animator.SetBool(AnimatorHash("Grounded"), true);
    return toy;
}

} // namespace DevStage
