#pragma once

#include "engine/scene/Component.h"

class ChallengeEventArgs;
class LocText;

/// Shows the level being played as {0} of its object's text. Outside the campaign it removes that object.
class ChallengeProgress : public Component {
public:
    Ref<SceneObject> Frame; ///< When set, it goes with the text outside the campaign, and after its last level.

    void Refresh();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;

private:
    void OnChallenge(const ChallengeEventArgs& e);

    Ref<LocText> LocChallenge;
};
