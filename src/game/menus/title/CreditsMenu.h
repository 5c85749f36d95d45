#pragma once

#include "engine/scene/Template.h"
#include "game/menus/BackMenu.h"

/// Lists who and what made the game. The names and links are the settings under "credits".
class CreditsMenu : public BackMenu {
public:
    Ref<SceneObject> PnlCreditItems;
    TemplatePtr PfbTxtCredit; ///< Two texts: a heading, and the names under it.
    TemplatePtr PfbBtnCredit; ///< A button with a layout element, and its label below it.
    float WidthUnit = 1;      ///< Canvas units to one unit of a button's width.

    /// Its first line is the heading.
    void AddText(const std::string& text);
    void AddButton(std::string text, const std::string& link, float width);
    static void OpenLink(const std::string& link);
    void Deactivate() { Owner().Destroy(); }

protected:
    void OnCreate() override;
};
