#pragma once

#include "engine/scene/Component.h"

class TweenCollection;

/// The title screen's backdrop, which gives way to each run and comes back after it.
class MainGradient : public Component {
protected:
    void OnCreate() override;
    void OnEnable() override;

private:
    void OnPlay();
    void OnRestart();

    Ref<TweenCollection> TwnCol;
};
