#pragma once

#include "engine/scene/CallbackList.h"
#include "engine/ui/controls/Selectable.h"
#include "engine/ui/graphics/Text.h"

struct Keystroke;

/// A field that takes the keyboard while it is selected.
class TextInput : public Selectable {
public:
    TextInput() { ShadeWhenPressed = false; }

    std::string Value; ///< Setting it calls no listener.
    bool MultiLine = false;
    int CharacterLimit = 0; ///< 0 for none.
    /// Shows the value. It is stretched over a parent with a `RectClip`, and is moved to keep the caret in sight.
    Ref<Text> Label;
    Ref<Graphic> Placeholder; ///< Shown while the value is empty.
    CallbackList<const std::string&> OnValueChanged;

    bool TakesKeyboard() const override { return true; }
    void OnPointerDown(const PointerEvent& pointer) override;

protected:
    void OnStart() override;
    void OnFrame() override;
    void OnLateFrame() override;

private:
    void Apply(const Keystroke& stroke, std::u32string& letters);
    void Insert(std::u32string_view typed, std::u32string& letters);
    void MoveByLine(int lines);
    void ShowCaret();

    std::size_t Caret = 0; ///< How many characters stand before it.
    double LastEdit = 0;
    Vector2 Scroll{}; ///< How far the label is moved.
    Ref<RectTransform> CaretRect;
};
