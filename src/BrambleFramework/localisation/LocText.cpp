#include "BrambleFramework/localisation/LocText.h"

#include "BrambleFramework/logging/LogWrap.h"
#include "engine/ui/graphics/Text.h"

void LocText::Init() {
    TxtLoc = Owner().Get<Text>();
}

void LocText::OnEnable() {
    Listen(Loc::OnLanguageChange, &LocText::Refresh);
}

void LocText::SetKey(std::string key) {
    Key = std::move(key);
    Refresh();
}

void LocText::SetVars(LocVars vars) {
    TxtVars = std::move(vars);
    Refresh();
}

void LocText::SetKeyVars(std::string key, LocVars vars) {
    Key = std::move(key);
    SetVars(std::move(vars));
}

void LocText::Refresh() {
    if (!TxtLoc)
        Init();
    if (!TxtLoc)
        return LogWrap::LogErrorFormat("There is no text on {0} to show the key '{1}'", Owner().Path(), Key);

    Loc::EnsureInit();
    TxtLoc->Value = TxtVars ? Loc::Get(Key, GetLang(), *TxtVars) : Loc::Get(Key, GetLang());
    if (UseRightToLeft)
        Align();
}

void LocText::Align() {
    const auto onGrid = [](float fraction) { return fraction == 0 || fraction == 0.5f || fraction == 1; };
    const Vector2 middle = Loc::IsRightToLeft() ? Anchor::Right : Anchor::Left;
    Vector2& alignment = TxtLoc->Alignment;
    if (onGrid(alignment.x) && onGrid(alignment.y)) {
        alignment.x = middle.x;
        return;
    }
    alignment = middle;
    LogWrap::LogErrorFormat("Unhandled text alignment: {0}. Used middle alignment.",
                            Loc::IsRightToLeft() ? "MiddleRight" : "MiddleLeft");
}
