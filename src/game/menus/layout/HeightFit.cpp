/*
 * Refits its object's scale late in each frame, and never enlarges it.
 */
#include "game/menus/layout/HeightFit.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"

void HeightFit::OnLateFrame() {
    if (!Content)
        return;
    const float room = RectTransform::Of(Owner()).Size().y;
    const float wanted = Content->Size().y + Margin;
    // Room 800 and wanted 1000 give 0.8; a room of 0 keeps 1.
    Owner().SetLocalScale(Vector3{wanted > room && room > 0 ? room / wanted : 1});
}
