/*
 * Decides whether a control is usable and how brightly its graphics are shown.
 */
#include "engine/ui/controls/Selectable.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Element.h"
#include "engine/ui/Ui.h"

bool Selectable::IsInteractable() const {
    // One group that shuts input off, on the object or any ancestor, is enough; no inner group can
    // override it.
    for (const SceneObject* object = &Owner(); object; object = object->Parent())
        if (const CanvasGroup* group = Element(*object).Group; group && !group->Interactable)
            return false;
    return Interactable && IsActiveAndEnabled();
}

bool Selectable::IsSelected() const {
    return Ui::Selected() == this;
}

float Selectable::Brightness() const {
    if (!ShadeWhenPressed || !Hovered || !IsInteractable())
        return 1;
    return Held ? 0.88f : 1.06f;
}

void Selectable::OnDisable() {
    // Cleared here so that old pointer state does not shade the control when it returns.
    Hovered = Held = false;
    if (IsSelected())
        Ui::Select(nullptr);
}
