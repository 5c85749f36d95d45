#pragma once

#include "BrambleFramework/localisation/LocText.h"

/// Shows a key's text in one language, whichever is chosen.
class LocTextStatic : public LocText {
public:
    Language Lang = Language::enUS;

    using LocText::LocText;

    void SetLang(Language lang) {
        Lang = lang;
        Refresh();
    }

protected:
    Language GetLang() const override { return Lang; }
};
