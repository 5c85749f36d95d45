#pragma once

#include "engine/core/NamedEnum.h"
#include "engine/ui/graphics/UiImage.h"

NAMED_ENUM(IncentImg, Coin, Gift, Video);

/// The icon of an incentive button.
class IncentiveImg : public Component {
public:
    Ref<UiImage> Img;
    SpritePtr SprCoin, SprGift, SprVideo;

    void Set(IncentImg incentImg);
};
