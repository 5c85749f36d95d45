#pragma once

#include "engine/scene/CallbackList.h"
#include "engine/ui/controls/Selectable.h"
#include "engine/ui/graphics/Text.h"

struct Keystroke;

/// A field that takes the keyboard while it is selected.
class TextInput : public Selectable {
public:
    std::string Value; ///< Setting it calls no listener.
    bool MultiLine = false;
    int CharacterLimit = 0; ///< 0 for none.
    /// Shows the value. It is stretched over a parent with a `RectClip`, and is moved to keep the caret in sight.
    Ref<Text> Label;
    Ref<Graphic> Placeholder; ///< Shown while the value is empty.
    CallbackList<const std::string&> OnValueChanged;

    void OnPointerDown(const PointerEvent& pointer) override;

protected:
    void OnFrame() override;
    void OnLateFrame() override;

private:
    void Apply(const Keystroke& stroke, std::u32string& letters);
    void MoveByLine(int lines);
    void ShowCaret();

    std::size_t Caret = 0; ///< How many characters stand before it.
    double LastEdit = 0;
    Ref<RectTransform> CaretRect;
};
