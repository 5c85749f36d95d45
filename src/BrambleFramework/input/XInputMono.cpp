/*
 * Reads the pointers once a frame and keeps the previous reading, so that movement is the
 * difference between the two.
 */
#include "BrambleFramework/input/XInputMono.h"

#include "BrambleFramework/input/XInput.h"

void XInputMono::OnCreate() {
    ReadPointers();
}

void XInputMono::OnFrame() {
    PrevInputCount = CurrInputCount;
    PrevPosPxlAvg = CurrPosPxlAvg;
    ReadPointers();
    // Fingers at x 100 and 300 average 200. When the second lifts, the average jumps to 100 though
    // nothing moved, so the jump is discarded.
    if (CurrInputCount != PrevInputCount)
        PrevPosPxlAvg = CurrPosPxlAvg;
}

void XInputMono::ReadPointers() {
    CurrInputCount = XInput::IsTouch() ? XInput::HeldCount() : 1;
    CurrPosPxlAvg = XInput::GetHeldPositionsPxlAvg();
}

Vector2 XInputMono::GetDeltaPctAvg() const {
    return XInput::ToScreenPct(GetDeltaPxlAvg());
}
