#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

class AudioSource;
class Text;
class TweenCollection;
class Versus;

/// Introduces the two players and moves their stakes into the pot; the master's then starts the match. It is a shared
/// object, so it goes by itself when the master or this player leaves.
class MatchedMenu : public Component {
public:
    static constexpr float AnimAnteTime = 1;       ///< Seconds in which the stakes move.
    static constexpr float AnteInterval = 0.0333f; ///< Seconds a coin.

    Ref<Text> TxtNameP1, TxtAnteP1; ///< The own side.
    Ref<Text> TxtNameP2, TxtAnteP2;
    Ref<Text> TxtPot;
    std::vector<AudioClipPtr> ClpCoin;

    void AnimateAnte() { StartRoutine(FillPot()); }
    void Deactivate();

protected:
    void OnCreate() override;
    void OnEnable() override;

private:
    Routine FillPot();
    /// `moved` is the share of the stakes that lies in the pot.
    void ShowStakes(float moved);
    void OnDisconnected();

    Ref<TweenCollection> TwnCol;
    Ref<Versus> Vs;
    Ref<AudioSource> AudCoin;
};
