#pragma once

#include "engine/scene/Component.h"

class AvatarEventArgs;
class LocText;
class Text;

/// Shows the selected avatar's name on its object's localised text.
class AvatarName : public Component {
public:
    int RefreshThreshold = 1; ///< The selection, counted from 1, at which the object's In tweens play.

protected:
    void OnCreate() override;
    void OnEnable() override;

private:
    void Refresh(const AvatarEventArgs& e);

    Ref<LocText> LocName;
    int RefreshCount = 0;
};

/// Shows how many avatars are owned, as in "3/86". The object's In tweens play when the player first picks another.
class AvatarCount : public Component {
protected:
    void OnCreate() override;
    void OnEnable() override;

private:
    void Refresh(const AvatarEventArgs& e);

    Ref<Text> TxtCount;
    int RefreshCount = 0;
};
