/*
 * Flips the layout in place when the language's direction changes. Mirrored records how it stands
 * now, so a Refresh with nothing to change does not flip it back.
 */
#include "BrambleFramework/localisation/LocMirror.h"

#include "BrambleFramework/localisation/Loc.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/layout/LayoutGroup.h"

namespace {

void MirrorAcross(RectTransform& rect) {
    // Saved because AnchorMin.x is overwritten before AnchorMax.x needs it. Anchors 0 to 0.25
    // become 0.75 to 1, and a second pass restores them.
    const float anchorMin = rect.AnchorMin.x;
    rect.AnchorMin.x = 1 - rect.AnchorMax.x;
    rect.AnchorMax.x = 1 - anchorMin;
    rect.Pivot.x = 1 - rect.Pivot.x;
    rect.AnchoredPosition.x = -rect.AnchoredPosition.x;
}

} // namespace

void LocMirror::OnEnable() {
    Listen(Loc::OnLanguageChange, &LocMirror::Refresh);
    // Catches up with a change of language made while it was disabled.
    Refresh();
}

void LocMirror::Refresh() {
    if (Loc::IsRightToLeft() == Mirrored)
        return;
    Mirrored = !Mirrored;
    // Hidden parts too, such as the mark of a toggle's other state.
    for (RectTransform* rect : Owner().GetAllInChildren<RectTransform>(SceneObject::Search::All))
        if (&rect->Owner() != &Owner())
            MirrorAcross(*rect);
    for (LayoutGroup* group : Owner().GetAllInChildren<LayoutGroup>(SceneObject::Search::All))
        group->FromRight = Mirrored;
}
