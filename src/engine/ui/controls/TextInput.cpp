/*
 * Edits a UTF-8 string as decoded characters, so the caret counts code points and not bytes.
 * OnFrame applies each keystroke to Value and tells listeners of changes; OnLateFrame copies Value
 * to the label, then places the caret and scrolls by the new layout.
 */
#include "engine/ui/controls/TextInput.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/text/Utf8.h"
#include "engine/ui/Ui.h"
#include "engine/ui/graphics/UiImage.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

constexpr float CaretWidth = 0.09f; ///< In ems.
constexpr double BlinkSeconds = 1;

} // namespace

void TextInput::OnStart() {
    if (!Label)
        return;
    Label->Wrap = MultiLine;
    Label->ShrinkToFit = false;
    SceneObject& caret = Label->Owner().AddChild("Caret");
    CaretRect = caret.Add<RectTransform>();
    UiImage& bar = caret.Add<UiImage>();
    bar.Tint = Label->Tint;
    // The caret must not take the pointer from the field.
    bar.RaycastTarget = false;
}

void TextInput::OnPointerDown(const PointerEvent& pointer) {
    Selectable::OnPointerDown(pointer);
    if (!Label)
        return;
    const SceneObject& label = Label->Owner();
    // Subtracting the minimum turns a point measured from the pivot into one measured from the
    // lower left corner.
    Caret = Label->Typeset().NearestCaret(RectTransform::FromScreen(label, pointer.Position) -
                                          RectTransform::Of(label).Min);
    LastEdit = Time::UnscaledNow();
}

void TextInput::OnFrame() {
    if (IsSelected() && !IsInteractable())
        Ui::Select(nullptr);
    for (const Keystroke& stroke : Input::Keystrokes()) {
        // Checked for each stroke, because Return or a listener may end the selection midway.
        if (!IsSelected())
            return;
        std::u32string letters = DecodeUtf8(Value);
        // Value may have been set to something shorter; a caret past the end would make insert and
        // erase throw.
        Caret = std::min(Caret, letters.size());
        Apply(stroke, letters);
        LastEdit = Time::UnscaledNow();
        // Strokes that only move the caret change no text and call no listener.
        if (std::string edited = EncodeUtf8(letters); edited != Value) {
            Value = std::move(edited);
            OnValueChanged.Invoke(Value);
        }
    }
}

void TextInput::Apply(const Keystroke& stroke, std::u32string& letters) {
    switch (stroke.Pressed) {
    case Key::None:
        Insert(DecodeUtf8(stroke.Typed), letters);
        break;
    case Key::Return:
        if (MultiLine)
            Insert(U"\n", letters);
        else
            Ui::Select(nullptr);
        break;
    case Key::Backspace:
        if (Caret > 0)
            letters.erase(--Caret, 1);
        break;
    case Key::Delete:
        letters.erase(Caret, 1);
        break;
    case Key::LeftArrow:
        Caret -= Caret > 0;
        break;
    case Key::RightArrow:
        Caret += Caret < letters.size();
        break;
    case Key::UpArrow:
        MoveByLine(1);
        break;
    case Key::DownArrow:
        MoveByLine(-1);
        break;
    case Key::Home:
        // Without an earlier line break rfind gives npos, and adding 1 wraps to 0. Caret 0 is
        // handled apart, as Caret - 1 would wrap and search the whole text. In "ab\ncd", caret 4
        // goes to 3.
        Caret = Caret == 0 ? 0 : letters.rfind('\n', Caret - 1) + 1;
        break;
    case Key::End:
        Caret = std::min(letters.find('\n', Caret), letters.size());
        break;
    default:
        break;
    }
}

void TextInput::Insert(std::u32string_view typed, std::u32string& letters) {
    for (const char32_t letter : typed) {
        const bool allowed = letter >= ' ' || (letter == '\n' && MultiLine);
        if (allowed && (CharacterLimit <= 0 || int(letters.size()) < CharacterLimit))
            letters.insert(Caret++, 1, letter);
    }
}

void TextInput::MoveByLine(int lines) {
    if (!Label)
        return;
    // Earlier strokes of this frame have not reached the label yet, so it is updated before its
    // layout is used.
    Label->Value = Value;
    const TextLayout& layout = Label->Typeset();
    const float rise = float(lines) * TextLayout::LineHeight * Label->LineSpacing + TextLayout::Middle;
    Caret = layout.NearestCaret(layout.Caret(Caret) + Vector2{0, rise * layout.Size});
}

void TextInput::OnLateFrame() {
    if (Placeholder)
        Placeholder->SetEnabled(Value.empty());
    if (Label && CaretRect) {
        Label->Value = Value;
        ShowCaret();
    }
}

void TextInput::ShowCaret() {
    const TextLayout& layout = Label->Typeset();
    const Vector2 size = Vector2{CaretWidth, TextLayout::LineHeight} * layout.Size;
    // An unselected field uses position 0, which scrolls the text back to its start.
    const Vector2 corner = layout.Caret(IsSelected() ? Caret : 0) - Vector2{0, TextLayout::Descent * layout.Size};
    CaretRect->Place(Anchor::BottomLeft, corner, size);
    // Shown for the first 0.6 of every second since the last edit, so it is visible right after a
    // keystroke.
    CaretRect->Owner().SetActive(IsSelected() &&
                                 std::fmod(Time::UnscaledNow() - LastEdit, BlinkSeconds) < BlinkSeconds * 0.6);

    if (RectTransform* label = Label->Owner().Get<RectTransform>()) {
        // No further than the text reaches beyond the box, and then as little as brings the caret into it.
        const Vector2 box = label->Size(), excess = glm::max(layout.Extent + Vector2{size.x, 0} - box, 0.f);
        Vector2 scroll = glm::clamp(Scroll, -excess, excess);
        // With a box 200 wide and a caret 2 wide at 250, the scroll becomes 200 - 250 - 2 = -52.
        scroll = glm::max(glm::min(scroll, box - corner - size), -corner);
        // Only the difference is added, which keeps any offset the label had of its own.
        label->AnchoredPosition += scroll - std::exchange(Scroll, scroll);
    }
}
