/*
 * Shows the remaining seconds one by one, then forces the knockout, unless a match result removes
 * the object first.
 */
#include "game/modes/versus/VsTimerMenu.h"

#include "BrambleFramework/audio/AudioWrap.h"
#include "BrambleFramework/tween/TweenCollection.h"
#include "engine/ui/graphics/Text.h"
#include "game/foundation/events/EventManager.h"
#include "game/gameplay/player/Player.h"
#include "game/modes/versus/Versus.h"

void VsTimerMenu::OnEnable() {
    Listen(EventManager::OnVsResult, &VsTimerMenu::OnVsResult);
}

Routine VsTimerMenu::CountDown() {
    // Starting at 5 shows six numbers, 5 to 0, for a second each, so the knockout comes after 6
    // seconds. Versus::CountdownSeconds must agree, as the wait for a result builds on it.
    for (; TimeLeft >= 0; --TimeLeft) {
        TxtTimer->Value = std::to_string(TimeLeft);
        TwnTimer->RunTweenLoops();
        if (TimeLeft == 0)
            AudioWrap::Play(AudCat::Sfx, AudTimeout, AudTimeout->Clip);
        // The player who fell watches in slow motion, but both must see the same number.
        co_await RealSeconds(1);
    }
    Player::ForceKnockout(Versus::KoReasonTimer);
}

void VsTimerMenu::OnVsResult(const VsResultEventArgs&) {
    StartRoutine(Close());
}

Routine VsTimerMenu::Close() {
    co_await NextFrame();
    Owner().Destroy();
}
