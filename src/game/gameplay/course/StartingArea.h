#pragma once

#include "engine/scene/Template.h"

/// Swaps the title screen's scenery for the start platform while a run lasts.
class StartingArea : public Component {
public:
    std::vector<Ref<SceneObject>> MainOnly; ///< What exists only outside runs.
    TemplatePtr PfbStartingArea;

    void SetMainOnly(bool active);
    void SetStartingArea(bool load);

protected:
    void OnEnable() override;

private:
    void OnPlay();
    void OnRestart();

    Ref<SceneObject> ObjStartingArea;
};
