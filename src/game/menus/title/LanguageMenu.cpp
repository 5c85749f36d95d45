/*
 * Fetches its tweens at creation and plays them out on a language change, whatever caused that
 * change.
 */
#include "game/menus/title/LanguageMenu.h"

#include "BrambleFramework/localisation/Loc.h"
#include "BrambleFramework/tween/TweenCollection.h"

void LanguageMenu::OnCreate() {
    BackMenu::OnCreate();
    TweenCol = Owner().Get<TweenCollection>();
}

void LanguageMenu::OnEnable() {
    Listen(Loc::OnLanguageChange, &LanguageMenu::OnLanguageChange);
}

void LanguageMenu::OnLanguageChange() {
    TweenCol->RunTweenOuts();
}
