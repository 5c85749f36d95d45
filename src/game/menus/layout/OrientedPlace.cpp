/*
 * Reads the orientation on enabling and late in each frame, so a turned screen needs no event.
 * Upright, the scale is 1.
 */
#include "game/menus/layout/OrientedPlace.h"

#include "engine/render/Screen.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"

void OrientedPlace::Apply() {
    const bool landscape = Screen::Orientation() == ScreenOrientation::Landscape;
    Owner().Get<RectTransform>()->AnchoredPosition = landscape ? Landscape : Portrait;
    Owner().SetLocalScale(Vector3{landscape ? LandscapeScale : 1});
}
