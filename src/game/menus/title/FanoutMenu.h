#pragma once

#include "engine/scene/Component.h"

class Toggle;
class TweenCollection;

/// The buttons that unfold from the corner of the title screen. The menu host plays it in and out.
class FanoutMenu : public Component {
public:
    Ref<Toggle> TglShield; ///< An off-switch: on starts the run without a shield.
    Ref<SceneObject> BtnRecord;
    Ref<TweenCollection> TwnFanout;

    void TweenIn();
    void TweenOut();
    void ClkOptions();
    void ClkRecord();
    void ClkShield();
    void RefreshShield();
    void Deactivate();

protected:
    void OnCreate() override;
    void OnEnable() override;
};
