/*
 * Labels a marker with a localised best score or with a name, then stands it on the ground at that
 * distance along x.
 */
#include "game/gameplay/score/Score3d.h"

#include "BrambleFramework/localisation/LocText.h"
#include "engine/physics/Physics.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Isolation.h"
#include "game/gameplay/Layers.h"

void Score3d::Set(int score) {
    if (!LocScore)
        LocScore = TxtScore->Owner().Add<LocText>();
    LocScore->SetKeyVars("HighScore", {score});
    SetPos(float(score));
}

void Score3d::Set(std::string friendName, float score) {
    TxtScore->Value = Isolated(friendName);
    TxtScore->Ellipsis = true;
    SetPos(score);
}

void Score3d::SetPos(float x) {
    constexpr float Height = 20;
    // The ray starts 20 up and is 20 long, so it finds ground between heights 20 and 0 and nothing
    // lower.
    const auto ground = Physics::Raycast({{x, Height, 0}, -Axis::Up}, Height, Layers::Mask(Layers::Ground));
    const Vector3 present = Owner().Position();
    Owner().SetPosition({x, ground ? ground->Point.y : present.y, present.z});
}
