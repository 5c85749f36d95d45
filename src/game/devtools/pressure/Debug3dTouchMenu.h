#pragma once

#include "engine/scene/Template.h"
#include "game/menus/BackMenu.h"

class Slider;
class Text;
class Toggle;

/// Tunes the pressure below which a touch runs slowly. The threshold holds until the program ends, and is not stored.
class Debug3dTouchMenu : public BackMenu {
public:
    /// The readout on show. It belongs to the canvas, so that it stays when this screen closes.
    static inline Ref<SceneObject> Txt3dTouch;

    Ref<Toggle> TglReadout;
    Ref<Text> TxtThreshold;
    Ref<Slider> SldThreshold;
    TemplatePtr Pfb3dTouch;

    void ClkReadout();
    void ClkSlider();
    void SetThresholdText();

protected:
    void OnStart() override;

private:
    Ref<SceneObject> TfmMainCanvas;
};
