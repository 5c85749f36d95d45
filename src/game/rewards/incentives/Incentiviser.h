#pragma once

#include "engine/core/NamedEnum.h"
#include "engine/scene/Template.h"

/// The kinds of incentive. `AvatarTrial` has no button.
NAMED_ENUM(Incent, AvatarTrial = 100, DailyGift = 200, EarnCoins = 300, FreeGift = 400, LikeUs = 450, Quest = 600,
           WinPrize = 700);

/// Decides what the player is offered after a run.
class Incentiviser {
public:
    static constexpr std::size_t Max = 3;
    static inline float IncentiveGap = 0.3f; ///< Seconds between the entrances of two buttons.

    /// In the order they are shown. Asking has effects: it draws, and may start the first quest's cooldown.
    static std::vector<Incent> Select();
    /// Brings the buttons in one by one, and then opens at most one more screen.
    static Routine Spawn(Ref<SceneObject> parent, TemplatePtr pfbIncentive);
    /// Gives a button of the incentive template the behaviour of `kind`.
    static void Attach(SceneObject& button, Incent kind);

private:
    static void FollowUp(bool anyButton);
};
