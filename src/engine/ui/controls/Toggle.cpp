/*
 * Flips the state on a click, then tells listeners; the marks follow in OnLateFrame.
 */
#include "engine/ui/controls/Toggle.h"

void Toggle::OnPointerClick(const PointerEvent&) {
    if (!IsInteractable())
        return;
    IsOn = !IsOn;
    OnValueChanged.Invoke(IsOn);
}

void Toggle::ShowState() {
    if (OnMark)
        OnMark->SetActive(IsOn);
    if (OffMark)
        OffMark->SetActive(!IsOn);
}
