/*
 * Lets a slider write the threshold straight into `PlayerControl::RunPressure`, and a toggle
 * create or destroy the readout. The readout is held in a static, so a newly opened menu finds it
 * and sets its toggle to match.
 */
#include "game/devtools/pressure/Debug3dTouchMenu.h"

#include "BrambleFramework/input/XInput.h"
#include "engine/core/Format.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/graphics/Text.h"
#include "game/gameplay/player/PlayerControl.h"

void Debug3dTouchMenu::OnStart() {
    TfmMainCanvas = Owner().Parent();
    TglReadout->IsOn = bool(Txt3dTouch);
    if (Txt3dTouch)
        Txt3dTouch->SetSiblingIndex(int(Txt3dTouch->Parent()->Children().size()) - 1);
    SldThreshold->MaxValue = XInput::GetPressureMaxPossible();
    SldThreshold->Value = PlayerControl::RunPressure;
    SetThresholdText();
}

// Destroys any present readout before looking at the toggle, so two are never held at once.
void Debug3dTouchMenu::ClkReadout() {
    if (Txt3dTouch)
        Txt3dTouch->Destroy();
    Txt3dTouch = TglReadout->IsOn ? &Pfb3dTouch->Instantiate(TfmMainCanvas.Get()) : nullptr;
}

void Debug3dTouchMenu::ClkSlider() {
    PlayerControl::RunPressure = SldThreshold->Value;
    SetThresholdText();
}

void Debug3dTouchMenu::SetThresholdText() {
    TxtThreshold->Value = Format("{0}", PlayerControl::RunPressure);
}
