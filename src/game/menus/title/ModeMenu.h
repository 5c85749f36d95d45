#pragma once

#include "game/foundation/GameMode.h"
#include "game/menus/BackMenu.h"

class PermitEventArgs;
class TweenCollection;

/// Chooses the game mode. Its template destroys it at the end of the out animation.
class ModeMenu : public BackMenu {
public:
    void ClkEndless() { Choose(GameMode::Endless); }
    void ClkChallenge() { Choose(GameMode::Challenge); }
    void ClkVersus() { Choose(GameMode::Versus); }
    void ClkRoyale() { Choose(GameMode::Royale); }
    /// Asks for the microphone first, where that has to be granted.
    void ClkScream();
    void ScreamMode() { Choose(GameMode::Scream); }
    void Deactivate();

protected:
    void OnCreate() override;
    void OnEnable() override;

private:
    void OnPermit(const PermitEventArgs& e);
    void Choose(GameMode mode);

    Ref<TweenCollection> TwnCol;
};
