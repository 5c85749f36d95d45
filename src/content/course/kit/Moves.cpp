/*
 * Adds unseen triggers and ground to a course, and the model of the jump pad. The functions taking
 * a `Course` queue lambdas on it or place gates, and those lambdas capture their arguments by
 * value since they may run after the call has returned. Those taking a `SceneObject` build at
 * once, so that an obstacle can use them too.
 */
#include "content/course/kit/Moves.h"

#include "content/course/kit/ObstacleKit.h"
#include "content/kit/Solids.h"
#include "content/kit/Tints.h"
#include "content/sounds/Sounds.h"
#include "engine/physics/Collider.h"
#include "game/gameplay/Layers.h"
#include "game/gameplay/triggers/JumpTrigger.h"
#include "game/gameplay/triggers/ZoomTrigger.h"
#include "game/gameplay/triggers/cheering/Confetti.h"
#include "game/menus/audio/AudioNode.h"

using namespace Kit;

namespace {

// The box sits on a child of its own, so that it can have the Ground layer and a rotation without
// changing `root`.
void AddGround(SceneObject& root, Vector3 position, Quaternion rotation, Vector3 centre, Vector3 size) {
    SceneObject& ground = root.AddChild("Ground", position, rotation);
    ground.SetLayer(Layers::Ground);
    AddBox(ground, centre, size);
}

} // namespace

void Act(Course& course, float x, PlayerAction action) {
    course.Add([=](SceneObject& root) {
        // The volume is 0.2 thick, so its near face lies at x + 0.2, which is x + `AvatarRadius`.
        // An avatar moving along +x touches it with its front just as its middle reaches x.
        AddVolume(root, std::string(ToString(action)), {x + AvatarRadius + 0.1f, 3, 0}, {0.2f, 10, 8})
            .Add<PlayerTrigger>()
            .PlrAction = action;
    });
}

void Recentre(Course& course, float x, float height) {
    course.Add([=](SceneObject& root) {
        // No wider than the track, or it would pluck back an avatar that is falling past.
        auto& trigger =
            AddVolume(root, "Recentre", {x + 0.4f, height + 2, 0}, {0.2f, 4, TrackWidth}).Add<PlayerTrigger>();
        trigger.PlrAction = PlayerAction::Run;
        trigger.Align = true;
        // The volume begins at x + 0.3 and the target lies at x + 0.7, so the avatar is drawn
        // forwards as well as to z = 0.
        trigger.AlignTarget = root.AddChild("CentreLine", {x + 0.7f, height, 0}, Euler(0, 90, 0));
        trigger.AlignDuration = 0.2f;
    });
}

void WideView(Course& course, float from, float to) {
    course.Gate<ZoomTrigger>("ZoomOut", from, [](ZoomTrigger& zoom) {
        zoom.AddOffset = {-1.5f, 2.5f, 0};
        zoom.AddLookAt = {-0.5f, 0, -0.4f};
    });
    course.Gate<ZoomTrigger>("ZoomIn", to);
}

// The volume and the model take the same edge and width, which keeps what is seen in line with
// what throws. The width of 2 leaves 0.25 of track bare on either side.
void JumpPad(Course& course, float edge, float jumpMult) {
    constexpr float Width = TrackWidth - 0.5f;
    course.Add([=](SceneObject& root) { AddJumpVolume(root, edge, Width, jumpMult); });
    course.Decorate([=](const Theme& theme) { return PadModel(theme, edge, Width); });
}

void AddJumpVolume(SceneObject& root, float edge, float width, float jumpMult) {
    // So low that an avatar coming down on it counts as grounded by the time it enters.
    auto& trigger =
        AddVolume(root, "JumpPad", {edge - PadLength / 2, 0, 0}, {PadLength, 0.05f, width}).Add<JumpTrigger>();
    trigger.JumpMult = jumpMult;
    // Zero stands for no limit, so the pad works again on each landing.
    trigger.TriggerLimit = 0;
}

Shape PadModel(const Theme& theme, float edge, float width) {
    const Shape arrow = ChevronModel(0.42f).Painted(Colors::White).Glowing(0.4f);
    // The tops rise in small steps: the dark rim to 0.03, the bright pad to 0.06 and the arrows to
    // 0.065, clear of the pad so that they do not flicker. For a width of 2 the arrows lie at z =
    // -0.56, 0 and 0.56.
    return Shape{
        RoundedBox({PadLength, 0.2f, width}, 0.09f).Painted(Darker(theme.Playful, 0.3f)).At(0, -0.07f, 0),
        RoundedBox({PadLength - 0.16f, 0.2f, width - 0.16f}, 0.09f).Painted(theme.Playful).Glossy().At(0, -0.04f, 0),
        arrow.At(0, 0.065f, -width * 0.28f).Repeated(3, {0, 0, width * 0.28f}),
    }
        .At(edge - PadLength / 2, 0, 0);
}

void Solid(Course& course, Vector3 centre, Vector3 size) {
    course.Add([=](SceneObject& root) { AddGround(root, centre, NoRotation, {}, size); });
}

void Slope(Course& course, Vector2 from, Vector2 to, float width) {
    course.Add([=](SceneObject& root) {
        // The box is 0.4 thick and is lowered by half of that along its own tilted axis, so its
        // upper face runs through both points. From (0, 0) to (3, 4) it is 5 long and centred on
        // (1.5, 2). The points must differ, as their difference gives the direction.
        AddGround(root, {(from + to) / 2.f, 0}, FromToRotation(Axis::Right, {to - from, 0}), {0, -0.2f, 0},
                  {glm::distance(from, to), 0.4f, width});
    });
}

void AddCannons(SceneObject& object, Confetti& trigger, Sound sound, const std::vector<Vector3>& muzzles) {
    trigger.AudVfx = Sounds::AddNode(object, sound);
    // Silent at the start, so that the sound is left to the trigger.
    trigger.AudVfx->PlayOnStart = false;
    for (const Vector3& muzzle : muzzles)
        for (const float side : {-1.f, 1.f})
            trigger.TfmVfx.emplace_back(
                object.AddChild("Cannon", muzzle * Vector3{1, 1, side}, Euler(side * -20, 0, 0)));
}

void WatchBothSides(Course& course, float from, float to) {
    course.Gate<ZoomTrigger>("LookAhead", from, [](ZoomTrigger& zoom) {
        zoom.AddOffset = {-0.8f, 1.1f, 0.25f};
        zoom.AddLookAt = {-0.4f, 0, -0.85f};
    });
    course.Gate<ZoomTrigger>("LookAside", to);
}
