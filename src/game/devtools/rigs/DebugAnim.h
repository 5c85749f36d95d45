#pragma once

#include "engine/input/Key.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"

class Camera;
class TimelinePlayer;

/// Plays a timeline of animations on one avatar after another.
class DebugAnim : public Component {
public:
    Ref<TimelinePlayer> Dir;
    Ref<SceneObject> SptAvatar; ///< Where the avatar stands.
    int AvatarId = 0;
    Ref<Camera> CamGame; ///< Shows the avatar as a run would, in a corner or on the whole screen.
    bool GameFullscreen = false;

    Key KeyAvPrev = Key::DownArrow;
    Key KeyAvNext = Key::UpArrow;
    Key KeyTimeRewind = Key::LeftArrow;
    Key KeyTimeForward = Key::RightArrow;
    Key KeyGame = Key::Space;
    Key KeyRagdoll = Key::R;

protected:
    void OnCreate() override;
    void OnFrame() override;

private:
    void LoadAvatar(int id);
    void ToggleGameView();

    Rect GameRect;
};
