/*
 * Slides an element by changing the anchored position of its RectTransform. Prepare turns the
 * relative offsets into absolute end points, and Apply moves between them. Prepare has to come
 * first, since it also finds or adds the RectTransform.
 */
#include "BrambleFramework/tween/TweenPos.h"

#include "engine/core/Format.h"
#include "engine/ui/RectTransform.h"

Tween& TweenPos::Set(Vector2 from, Vector2 to) {
    FromRelPos = {from, 0};
    ToRelPos = {to, 0};
    return Enable();
}

bool TweenPos::Prepare() {
    RectTfm = Element->Get<RectTransform>();
    if (!RectTfm)
        RectTfm = Element->Add<RectTransform>().Stretch();
    const Vector3 editorPos{RectTfm->AnchoredPosition, 0};
    // From an anchored position of (10, 20), an offset of (0, -5) gives (10, 15).
    FromPos = editorPos + FromRelPos;
    ToPos = editorPos + ToRelPos;
    return true;
}

void TweenPos::Apply(float time) {
    RectTfm->AnchoredPosition = GetVector3(FromPos, ToPos, time);
}

Tween::Readout TweenPos::Read() const {
    const auto show = [](Vector2 position) { return Format("{0:F3}", position); };
    return {show(FromPos), show(ToPos), show(RectTfm->AnchoredPosition)};
}
