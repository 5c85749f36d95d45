#pragma once

#include "engine/scene/Component.h"

class Text;

/// Shows on its object's text how far the opponent has got. The last distance stays when the opponent goes.
class ScoreOpponent : public Component {
public:
    void SetOpponent(Ref<SceneObject> opponent) { TfmOpponent = opponent; }

protected:
    void OnCreate() override;
    void OnStart() override { StartRoutine(FindOpponent()); }
    void OnFrame() override;

private:
    Routine FindOpponent();

    Ref<Text> TxtOpponent;
    Ref<SceneObject> TfmOpponent;
    int OppScore = 0;
};
