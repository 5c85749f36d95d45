#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/ui/controls/Button.h"
#include "game/menus/BackMenu.h"

class TweenCollection;
class VideoEndEventArgs;

/// Offers to go on with the run for a shield or a video. The first choice stands, whatever is pressed after it.
///
/// Its object carries a tween collection and an audio source. The template binds `Decline` to the decline control and
/// the back action, and `Deactivate` to the end of the out animation.
class ReviveMenu : public BackMenu {
public:
    Ref<Button> BtnAd;
    Ref<Button> BtnShield;
    AudioClipPtr ClpShield; ///< The sound of paying with a shield.

    void PayShield();
    void PayAd();
    void Decline();
    /// Closes the screen into a revive if the player has paid, and otherwise into the end of the run.
    void Deactivate();

protected:
    void OnCreate() override;
    void OnEnable() override;

private:
    enum class Stage { Offering, ShowingVideo, Leaving, Closed };

    void OnVideoEnd(const VideoEndEventArgs& e);
    void Grant();
    void Leave();

    Ref<TweenCollection> TwnCol;
    Ref<AudioSource> AudSrc;
    bool DoRevive = false;
    Stage Progress = Stage::Offering;
};
