/*
 * Uses the enum value as an index, so the sprites must stay in the order of `IncentImg`; an
 * undefined value is logged and leaves the icon as it was.
 */
#include "game/rewards/incentives/IncentiveImg.h"

#include "BrambleFramework/logging/LogWrap.h"

void IncentiveImg::Set(IncentImg incentImg) {
    if (IsDefined(incentImg))
        Img->Source = std::array{SprCoin, SprGift, SprVideo}[int(incentImg)];
    else
        LogWrap::LogErrorFormat("Unhandled incentive image type {0}", incentImg);
}
