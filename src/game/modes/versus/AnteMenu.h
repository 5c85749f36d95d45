#pragma once

#include "game/menus/BackMenu.h"

#include <array>

class Button;
class Text;
class TweenCollection;

/// Offers the stakes that the player can afford.
class AnteMenu : public BackMenu {
public:
    Ref<TweenCollection> TwnCol;
    std::array<Ref<Button>, 3> BtnAntes; ///< By stake id.
    std::array<Ref<Text>, 3> TxtAntes;

    void RefreshButtons();
    void BtnAnte(int anteId);
    void Deactivate();

protected:
    void OnCreate() override;
};
