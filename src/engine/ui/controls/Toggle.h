#pragma once

#include "engine/scene/CallbackList.h"
#include "engine/ui/controls/Selectable.h"

/// A control that a click switches on or off.
class Toggle : public Selectable {
public:
    bool IsOn = false;        ///< Setting it calls no listener.
    Ref<SceneObject> OnMark;  ///< Active only while it is on.
    Ref<SceneObject> OffMark; ///< Active only while it is off.
    CallbackList<bool> OnValueChanged;

    void OnPointerClick(const PointerEvent&) override;

protected:
    void OnEnable() override { ShowState(); }
    void OnLateFrame() override { ShowState(); }

private:
    void ShowState();
};
