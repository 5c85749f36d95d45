#pragma once

#include "BrambleFramework/localisation/Loc.h"
#include "engine/scene/Component.h"

class Text;

/// Shows a key's text on its object's `Text`, and follows changes of language while it is enabled.
class LocText : public Component {
public:
    std::string Key;
    bool UseRightToLeft = false;    ///< Aligns the text left or right, by the language's reading direction.
    std::optional<LocVars> TxtVars; ///< Without them the placeholders are shown as they are written.

    explicit LocText(std::string key = {}) : Key(std::move(key)) {}

    void SetKey(std::string key);
    /// As in `SetVars({score, best})`.
    void SetVars(LocVars vars);
    void SetKeyVars(std::string key, LocVars vars);
    const std::string& GetKey() const { return Key; }
    /// Takes effect at the next refresh.
    void SupportRightToLeft(bool on) { UseRightToLeft = on; }

    void Refresh();
    /// Finds the `Text` to write.
    void Init();

protected:
    void OnCreate() override { Init(); }
    void OnEnable() override;
    void OnStart() override { Refresh(); }
    virtual Language GetLang() const { return Loc::GetLanguage(); }

private:
    void Align();

    Ref<Text> TxtLoc;
};
