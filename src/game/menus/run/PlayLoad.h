#pragma once

#include "engine/scene/Component.h"

class TweenCollection;

/// Covers the title screen, and keeps the pointer off it, while a run is being built.
class PlayLoad : public Component {
public:
    Ref<TweenCollection> TwnLoad;

    void RunTweenOuts();
    void Deactivate();

protected:
    void OnEnable() override;
};
