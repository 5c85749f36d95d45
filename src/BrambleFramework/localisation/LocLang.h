/*
 * Hooks the button's click to Loc::SetLanguage. Lang is read at the click, so it may change after
 * creation. Without a button nothing is hooked.
 */
#pragma once

#include "BrambleFramework/localisation/Loc.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/controls/Button.h"

/// Makes its object's button choose a language.
class LocLang : public Component {
public:
    Language Lang = Language::enUS;

    void ClkLanguage() { Loc::SetLanguage(Lang); }

protected:
    void OnCreate() override {
        if (Button* btnLanguage = Owner().Get<Button>())
            btnLanguage->OnClick.Add(*this, &LocLang::ClkLanguage);
    }
};
