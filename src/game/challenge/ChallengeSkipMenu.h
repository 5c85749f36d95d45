#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/ui/controls/Button.h"
#include "game/menus/BackMenu.h"

class Text;
class TweenCollection;

/// Offers to skip a level for shields. It takes at most one payment and reports exactly one outcome.
///
/// Its object carries an audio source. The template binds `Deactivate` to the decline control, the back action and the
/// end of the out animation.
class ChallengeSkipMenu : public BackMenu {
public:
    static constexpr int ShieldCost = 4;

    Ref<Button> BtnShield;
    Ref<Text> TxtShieldCost;
    Ref<TweenCollection> TwnCol;
    AudioClipPtr ClpShield; ///< The sound of paying.
    AudioClipPtr ClpRefuse; ///< The sound of having too few shields.

    void PayShield();
    /// Closes the screen into the skip if the player has paid, and otherwise into the end of the run.
    void Deactivate();

protected:
    void OnCreate() override;

private:
    static void FireOffer();
    static void FireReward();

    Ref<AudioSource> AudSrc;
    bool DoSkip = false;
    bool Mutex = false; ///< The outcome has been reported.
};
