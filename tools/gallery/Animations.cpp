/*
 * Photographs an avatar held still at evenly spaced moments of its movements, and saves one sheet
 * for each reel that the studio wants. A reel names a controller and some of its states; the clip
 * of each state is bound to the skeleton of a fresh avatar, which is posed and photographed moment
 * by moment. The outline on the floor serves all reels and is destroyed at the end, so that the
 * caller can go on to build a scene of its own.
 */
#include "Animations.h"

#include "ContactSheet.h"
#include "Studio.h"
#include "Subject.h"
#include "content/kit/Solids.h"
#include "engine/animation/Animator.h"
#include "engine/render/MeshRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Template.h"
#include "game/foundation/resources/ResourceNames.h"

#include <fmt/format.h>

namespace {

// Also the number of columns of a sheet, so that each state fills one row.
constexpr int Moments = 10;

struct Reel {
    const char* Name;
    ControllerRsc Controller;
    std::vector<const char*> States;
};

const Reel Reels[] = {
    {"gaits", ControllerRsc::Robot, {"Idle", "Uneasy", "Run", "Sidestep", "Cheer"}},
    {"stunts", ControllerRsc::Robot, {"Jump", "Fall", "Land", "Climb", "DiveRoll"}},
    {"title", ControllerRsc::RobotIntro, {"DraggedRight", "SteadiedRight", "Intro"}},
    {"prize", ControllerRsc::RobotPrize, {"Cheer", "Greeting"}},
    {"zombie", ControllerRsc::Zombie, {"Idle", "Run", "Cheer"}},
};

void ShootReel(Studio& studio, const Reel& reel) {
    const auto controller = Resources::Load<AnimatorController>(ResourceNames::Get(reel.Controller));
    const auto model = Resources::Load<Template>(ResourceNames::GetModel(EnumValues<AvatarRsc>()[1]));
    ContactSheet sheet(Moments);
    for (const char* state : reel.States) {
        const AnimationClipPtr clip = controller->FindState(AnimatorHash(state))->Clip;
        SceneObject& avatar = model->Instantiate();
        Skeleton figure(avatar);
        const Skeleton::BoundClip bound = figure.Bind(clip);
        for (int moment = 0; moment < Moments; ++moment) {
            // A looping clip ends as it begins, so its end is left out: one of 2 s is shown at 0,
            // 0.2 and so on to 1.8. Any other is shown up to its last pose, at 0, 0.22 and so on
            // to 2.
            const float time = clip->Length() * float(moment) / float(clip->Loops() ? Moments : Moments - 1);
            figure.Mix(bound, time);
            figure.Apply();
            studio.Aim({3, 1.4f, 2.4f}, {0, 0.72f, 0}, 27);
            sheet.Add(fmt::format("{} {:.2f}", state, time), studio.Photograph(180, 210));
        }
        avatar.Destroy();
        studio.RunFrames();
    }
    studio.Save(fmt::format("animations-{}", reel.Name), sheet.Compose());
}

} // namespace

void ShootAnimations(Studio& studio) {
    SceneObject& floor = SceneObject::Create("Floor");
    floor.Add<MeshRenderer>(Mesh::Make(Kit::Decal(Kit::CircleOutline(0.8f, 32)).Painted(Hex(0xFFF7EA)).Data()));
    for (const Reel& reel : Reels)
        if (studio.Wants(reel.Name))
            ShootReel(studio, reel);
    floor.Destroy();
    studio.RunFrames();
}

static const Subject Animations("animations", "A strip of each of the avatars' movements", ShootAnimations);
