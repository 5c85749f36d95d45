/*
 * A key press moves the static `SafeArea::Sim` on by one, wrapping after the last; the safe areas
 * see it at their next `Refresh`.
 */
#include "BrambleFramework/components/SafeAreaDemo.h"

#include "engine/core/Console.h"
#include "engine/core/Format.h"
#include "engine/input/Input.h"

void SafeAreaDemo::OnFrame() {
    if (!Input::KeyDown(KeySafeArea))
        return;
    SimIdx = (SimIdx + 1) % Sims.size();
    SafeArea::Sim = Sims[SimIdx];
    Console::Info(Format("Switched to sim device {0} with debug key '{1}'", SafeArea::Sim, KeySafeArea));
}
