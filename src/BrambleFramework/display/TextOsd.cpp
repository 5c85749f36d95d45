/*
 * Shows and hides a debug text through its tweens, while the static calls write through
 * TxtOsdLink, which OnCreate points at its own text.
 */
#include "BrambleFramework/display/TextOsd.h"

#include "BrambleFramework/tween/TweenCollection.h"
#include "engine/input/Input.h"
#include "engine/ui/graphics/Text.h"

void TextOsd::OnCreate() {
    // The link comes first because Clear writes through it. Clearing wipes the text that the
    // object was built with.
    TxtOsdLink = TxtOsd;
    Clear();
}

void TextOsd::OnFrame() {
    if (Input::KeyDown(ToggleKey))
        ClkToggle();
}

void TextOsd::ClkToggle() {
    Onscreen = !Onscreen;
    if (Onscreen)
        SendToTop();
    if (TwnOsd)
        Onscreen ? TwnOsd->RunTweenIns() : TwnOsd->RunTweenOuts();
}

void TextOsd::SendToTop() {
    // The last place among the siblings: with three children that is index 2. An object without a
    // parent stays put.
    if (const SceneObject* parent = Owner().Parent())
        Owner().SetSiblingIndex(int(parent->Children().size()) - 1);
}

void TextOsd::Set(std::string_view text) {
    if (TxtOsdLink)
        TxtOsdLink->Value = text;
}

void TextOsd::Append(std::string_view text) {
    if (TxtOsdLink)
        TxtOsdLink->Value += text;
}

void TextOsd::AppendLine(std::string_view text) {
    Append(text);
    Append("\n");
}

void TextOsd::Deactivate() {
    if (TxtOsdLink)
        TxtOsdLink->Owner().Destroy();
}
