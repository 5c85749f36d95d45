/*
 * Rewrites a line of touch readings on every frame, so a threshold changed elsewhere shows on the
 * next one.
 */
#include "game/devtools/pressure/Debug3dTouch.h"

#include "BrambleFramework/input/XInput.h"
#include "engine/core/Format.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/graphics/Text.h"
#include "game/gameplay/player/PlayerControl.h"

void Debug3dTouch::OnCreate() {
    TxtState = Owner().Get<Text>();
}

void Debug3dTouch::OnFrame() {
    // The four pressures pass through this one helper to share `Precision`; the flag and the touch
    // count are formatted as they are.
    const auto shown = [](float pressure) { return FormatArg(pressure).Render(Precision); };
    TxtState->Value =
        Format("IsPressure={0}, TouchCount={1}, Avg={2}, Max={3}, MaxPoss={4}, Thresh={5}", XInput::IsPressure(),
               Input::Touches().size(), shown(XInput::GetPressuresAvg()), shown(XInput::GetPressuresMax()),
               shown(XInput::GetPressureMaxPossible()), shown(PlayerControl::RunPressure));
}
