#pragma once

#include "engine/ui/graphics/Sprite.h"
#include "game/foundation/events/EventEnums.h"
#include "game/rewards/StoreLinks.h"

/// A place outside the game that pays coins for the first visit.
class PromoDef : public Asset, public StoreLinks {
public:
    PromoItem Id = PromoItem::Facebook;
    std::string LocKey; ///< Of what the player is asked to do.
    SpritePtr Icon;
    int Coins = 500;
    bool ComingSoon = false; ///< Announced, but neither open nor paying.
    bool AppReview = false;  ///< The link leads to a review form.
    bool OnCooldown = false; ///< Was already offered after a run since the game was launched.

    /// Whether nothing is to be had from it.
    bool IsRewarded() const { return GetReward() == 0; }
    int GetReward() const;
    void SetRewarded() const;
    void OpenLink() const;
};

using PromoDefPtr = std::shared_ptr<PromoDef>;
