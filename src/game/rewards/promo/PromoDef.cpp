/*
 * Derives what a promotion pays from its bit in Promo: nothing once paid or while ComingSoon.
 */
#include "game/rewards/promo/PromoDef.h"

#include "engine/core/Application.h"
#include "game/rewards/promo/Promo.h"

int PromoDef::GetReward() const {
    return ComingSoon || Promo::Get(int(Id)) ? 0 : Coins;
}

void PromoDef::SetRewarded() const {
    Promo::Set(int(Id), true);
}

void PromoDef::OpenLink() const {
    Application::OpenLink(GetLink());
}
