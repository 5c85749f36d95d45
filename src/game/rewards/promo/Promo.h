#pragma once

#include "engine/scene/Component.h"
#include "game/rewards/promo/PromoDef.h"

/// The promotions, and which of them have paid. One stands in the main scene and brings the definitions.
class Promo : public Component {
public:
    static constexpr int RewardSize = 512; ///< Bits in the stored set.
    static constexpr const char* RewardKey = "promo";

    static inline std::vector<PromoDefPtr> Defs; ///< In the order they are offered.
    std::vector<PromoDefPtr> PromoDefs;          ///< Become `Defs` at creation.

    static void Init();
    static void Save();
    /// None for an unknown id.
    static PromoDefPtr GetDef(int id);
    /// Whether that promotion has paid.
    static bool Get(int id);
    static void Set(int id, bool status);

    /// Whether promotions may be shown at all.
    static bool IsReady();
    /// Whether one is to be offered after this run.
    static bool IsAvailable();
    /// The one to offer, which is then not offered again in this launch.
    static PromoItem GetUnrewarded();
    static int GetUnrewardedCount();

protected:
    void OnCreate() override;

private:
    static PromoDefPtr FirstOfferable();

    static inline std::vector<bool> Rewards; ///< Empty until they are loaded.
};
