#pragma once

#include "game/menus/BackMenu.h"

class TweenCollection;

/// Lists the languages, and leaves once one is chosen. Its template destroys it at the end of the out animation.
class LanguageMenu : public BackMenu {
protected:
    void OnCreate() override;
    void OnEnable() override;

private:
    void OnLanguageChange();

    Ref<TweenCollection> TweenCol;
};
