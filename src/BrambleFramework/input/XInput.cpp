/*
 * Answers questions about the pointers from the engine's input state, with IsTouch choosing
 * between fingers and mouse. An Activity pairs a finger test with a button test for held, down or
 * up, and Count and PositionsOf apply whichever fits the device. Averages and screen fractions are
 * worked out from the positions. Nothing is kept here between calls but the drag threshold that
 * PxlThreshOverride saves.
 */
#include "BrambleFramework/input/XInput.h"

#include "BrambleFramework/util/Numbers.h"
#include "BrambleFramework/util/System.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/ui/Ui.h"

#include <algorithm>

namespace {

/// What a pointer is doing, as a finger and as a mouse button show it.
struct Activity {
    bool (*Finger)(const Touch&);
    bool (*Button)(int);
};

// Every listed finger counts as held, whatever its phase.
constexpr Activity Held{[](const Touch&) { return true; }, &Input::MouseHeld};
constexpr Activity Down{[](const Touch& touch) { return touch.Phase == TouchPhase::Began; }, &Input::MouseDown};
constexpr Activity Up{[](const Touch& touch) { return touch.IsEnding(); }, &Input::MouseUp};

int Count(Activity activity) {
    if (XInput::IsTouch())
        return int(std::ranges::count_if(Input::Touches(), activity.Finger));
    // Each button adds 1, so left and right together count as 2.
    return activity.Button(XInput::LMB) + activity.Button(XInput::RMB) + activity.Button(XInput::MMB);
}

XInput::Positions PositionsOf(Activity activity) {
    XInput::Positions positions;
    if (XInput::IsTouch()) {
        for (const Touch& touch : Input::Touches())
            if (activity.Finger(touch))
                positions.push_back(touch.Position);
    } else if (Count(activity) > 0) {
        // One entry however many buttons match, since they share one pointer.
        positions.push_back(Input::MousePosition());
    }
    return positions;
}

bool MeasuresFingers() {
    return XInput::IsTouch() && XInput::IsPressure();
}

} // namespace

bool XInput::IsTouch() {
    return Application::IsPhone();
}

bool XInput::IsStandalone() {
    return Util::IsStandalone();
}

bool XInput::IsPressure() {
    return Input::HasTouchPressure();
}

int XInput::HeldCount() {
    return Count(Held);
}

int XInput::DownCount() {
    return Count(Down);
}

int XInput::UpCount() {
    return Count(Up);
}

bool XInput::IsMoving() {
    if (!IsTouch())
        return GetAxis(MouseX) != 0 || GetAxis(MouseY) != 0 || GetAxis(MouseScroll) != 0;
    // A touch whose time step is zero does not count as moving, whatever its delta.
    return std::ranges::any_of(Input::Touches(),
                               [](const Touch& touch) { return touch.Delta != Vector2{} && touch.DeltaTime != 0; });
}

float XInput::GetAxis(std::string_view axis) {
    if (axis == MouseScroll)
        return Input::Wheel();
    // An unknown axis name reads as 0.
    return axis == MouseX ? Input::MouseDelta().x : axis == MouseY ? Input::MouseDelta().y : 0;
}

bool XInput::IsGuiSelected() {
    return Ui::Selected() != nullptr;
}

bool XInput::IsGuiOver() {
    // With a mouse this also detects hovering, because its position is listed while no button is
    // held.
    return std::ranges::any_of(GetHeldPositionsPxl(), &Ui::IsOver);
}

bool XInput::IsGuiAt(Vector2 pxl) {
    return Ui::ControlAt(pxl) != nullptr;
}

XInput::Positions XInput::GetHeldPositionsPxl() {
    return IsTouch() ? PositionsOf(Held) : Positions{Input::MousePosition()};
}

XInput::Positions XInput::GetDownPositionsPxl() {
    return PositionsOf(Down);
}

XInput::Positions XInput::GetUpPositionsPxl() {
    return PositionsOf(Up);
}

Vector2 XInput::GetHeldPositionsPxlAvg() {
    return Util::GetAvg(GetHeldPositionsPxl());
}

Vector2 XInput::GetDownPositionsPxlAvg() {
    return Util::GetAvg(GetDownPositionsPxl());
}

Vector2 XInput::GetUpPositionsPxlAvg() {
    return Util::GetAvg(GetUpPositionsPxl());
}

Vector2 XInput::ToScreenPct(Vector2 pixels) {
    // Each axis is divided by its own size: 480, 540 on a 1920 by 1080 screen gives 0.25, 0.5.
    return pixels / Screen::Size();
}

XInput::Positions XInput::ToScreenPct(Positions pixels) {
    for (Vector2& position : pixels)
        position = ToScreenPct(position);
    return pixels;
}

std::vector<float> XInput::GetPressures() {
    if (!MeasuresFingers())
        return {1};
    std::vector<float> pressures;
    for (const Touch& touch : Input::Touches())
        pressures.push_back(touch.Pressure);
    return pressures;
}

float XInput::GetPressuresAvg() {
    return Util::GetAvg(GetPressures());
}

float XInput::GetPressuresMax() {
    return Util::GetMax(GetPressures());
}

float XInput::GetPressureMaxPossible() {
    // IsHeld ensures that the list has a first finger before front is called. With no finger down
    // the answer is 1.
    return MeasuresFingers() && IsHeld() ? Input::Touches().front().MaxPressure : 1;
}

void XInput::PxlThreshOverride() {
    // Saved before it is overwritten. Pair each call with PxlThreshRestore: a second call in
    // between would save the override as the default.
    DefaultPdt = Ui::DragThreshold;
    // A 1080 by 1920 screen gives 43 pixels, with the fraction dropped.
    Ui::DragThreshold = std::min(Screen::Width(), Screen::Height()) / 25;
}

void XInput::PxlThreshRestore() {
    // 0 means that no threshold has been saved, so there is nothing to put back.
    if (DefaultPdt > 0)
        Ui::DragThreshold = DefaultPdt;
}
