#pragma once

#include "BrambleFramework/tween/TweenCollection.h"
#include "engine/ui/graphics/UiImage.h"

/// One flying coin or shield of a shower.
class CurrencyIcon : public Component {
public:
    Ref<RectTransform> Rct;
    Ref<UiImage> ImgFx; ///< The glow.
    Ref<UiImage> ImgIcon;
    Ref<TweenCollection> TwnFx, TwnIcon; ///< Their Out sets play when the icon is collected.
};
