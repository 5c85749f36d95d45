/*
 * Makes the template for a score mark and registers it under its resource path. The mesh, a ribbon
 * of stars across the track with a sign on a pole beside it, is built once for each template and
 * shared by the markers made from it. Each marker then gets a caption of its own, laid over the
 * sign and handed to Score3d, and a child with the trigger volume. SignPlace, SignAngles and
 * SignSize shape both the model and the caption, so the two move together.
 */
#include "content/course/kit/TrackModels.h"
#include "content/course/props/Props.h"
#include "content/kit/Solids.h"
#include "content/screens/kit/Labels.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Template.h"
#include "engine/ui/Canvas.h"
#include "game/gameplay/score/Score3d.h"
#include "game/gameplay/triggers/cheering/ScoreTrigger.h"

using namespace Kit;

namespace {

constexpr Color Gold = Hex(0xFFC93C);
/// Beside the track on the side that the run camera sees more of, and leaning back to face it.
constexpr Vector3 SignPlace{0.1f, 0.95f, 2.15f};
constexpr Vector3 SignAngles{38, 76, 0};
constexpr Vector2 SignSize{1.6f, 0.62f};
constexpr float CanvasUnits = 200; ///< To a unit of the world.

Shape MarkerModel() {
    const Outline star = Rounded(StarOutline(5, 0.2f, 0.1f), 0.03f, 1);
    const Shape ribbon{RoundedBox({0.34f, 0.03f, TrackWidth - 0.3f}, 0.014f, 1).Painted(Gold).At(0, 0.01f, 0),
                       Decal(star).Scaled(0.7f).Turned(0, 90, 0).At(0, 0.03f, -0.8f).Repeated(5, {0, 0, 0.4f})};
    // The ink face is 0.14 smaller each way, which leaves a gold rim 0.07 wide, and it is 0.12
    // deep against 0.1, so it stands proud of the gold.
    const Shape sign{Extrude(Rounded(BoxOutline(SignSize + 0.14f), 0.22f, 3), 0.1f, 0.04f).Painted(Gold),
                     Extrude(Rounded(BoxOutline(SignSize), 0.17f, 3), 0.12f).Painted(Palette::Ink),
                     Extrude(star, 0.08f, 0.03f).Painted(Gold).At(0, SignSize.y / 2 + 0.18f, 0)};
    const Vector3 top = SignPlace + Vector3{0.14f, -0.1f, 0};
    const Shape pole = Capsule({top.x, WaterLevel - 2, top.z}, top, 0.06f, 8);
    return Shape{ribbon, sign.Turned(Euler(SignAngles)).At(SignPlace).Glossy(), pole}.Glowing(0.3f);
}

Ref<Text> AddCaption(SceneObject& marker) {
    const Quaternion facing = Euler(SignAngles);
    // The offset is turned with the sign, so the text stays just off its face whatever SignAngles
    // says.
    SceneObject& board = marker.AddChild("Board", SignPlace + facing * Vector3{0, 0, -0.07f}, facing);
    board.SetLocalScale(Vector3{1 / CanvasUnits});
    // The size is in canvas units: 1.46 by 0.48 in the world becomes 292 by 96 here, and the scale
    // above brings it back.
    board.Add<RectTransform>().SizeDelta = (SignSize - 0.14f) * CanvasUnits;
    board.Add<Canvas>().Mode = Canvas::Space::World;
    return PlainLabel(board, "", {76, Colors::White}).Inset({});
}

TemplatePtr MakeMarker() {
    const MeshPtr model = Mesh::Make(MarkerModel().Data());
    return Template::Make("Score3d", [model](SceneObject& marker) {
        marker.Add<MeshRenderer>(model).CastShadows = false;
        marker.Add<Score3d>().TxtScore = AddCaption(marker);

        SceneObject& line = marker.AddChild("Line");
        auto& volume = line.Add<BoxCollider>();
        volume.IsTrigger = true;
        // The volume reaches from -0.5 to 5.5 in height, so that a jump does not carry a runner
        // over it.
        volume.Centre = {0, 2.5f, 0};
        volume.Size = {0.2f, 6, 8};
        line.Add<ScoreTrigger>();
    });
}

} // namespace

void RegisterScoreMarker() {
    Resources::Register("Props/Score3d", MakeMarker);
}
