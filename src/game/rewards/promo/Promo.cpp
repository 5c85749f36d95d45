/*
 * Keeps one paid bit for each promotion id and decides when a promotion may be offered. Creation
 * publishes the definitions and loads the bits, and the static methods then work on that shared
 * state. A payment sets the bit, announces it and saves the set.
 */
#include "game/rewards/promo/Promo.h"

#include "BrambleFramework/crypto/SecurePrefs.h"
#include "game/foundation/Keys.h"
#include "game/foundation/Settings.h"
#include "game/foundation/Stats.h"
#include "game/foundation/events/EventManager.h"

#include <algorithm>

namespace {

// Knockouts over all time.
constexpr int ReadyAt = 3;
constexpr int FirstOfferAt = 6;
constexpr int OfferEvery = 3;

} // namespace

void Promo::OnCreate() {
    Defs = PromoDefs;
    Init();
}

void Promo::Init() {
    // A loaded set is never empty, so later calls stop here and cannot replace the bits in memory
    // with the stored ones.
    if (!Rewards.empty())
        return;
    Rewards = Crypto::DecryptBitArray(Prefs::GetString(Keys::PromoRewards), RewardSize);
    // What a short set records still counts.
    Rewards.resize(RewardSize);
}

void Promo::Save() {
    if (!Rewards.empty())
        SecurePrefs::SetBits(Keys::PromoRewards, Rewards);
}

PromoDefPtr Promo::GetDef(int id) {
    const auto found = std::ranges::find(Defs, PromoItem(id), &PromoDef::Id);
    return found == Defs.end() ? nullptr : *found;
}

bool Promo::Get(int id) {
    Init();
    return Rewards.at(id);
}

void Promo::Set(int id, bool status) {
    Init();
    // An id outside 0 to 511 throws here instead of writing past the set.
    Rewards.at(id) = status;
    EventManager::FireReward(RewardEventArgs(RewardKey));
    Save();
}

bool Promo::IsReady() {
    return !Rewards.empty() && !Settings::Xiaomi && Settings::IsServerTime() && Stats::TotalKO >= ReadyAt;
}

bool Promo::IsAvailable() {
    // Offers fall at 6, 9, 12 and so on; 7 or 8 knockouts give none.
    return IsReady() && Stats::TotalKO >= FirstOfferAt && Stats::TotalKO % OfferEvery == 0 && FirstOfferable();
}

PromoDefPtr Promo::FirstOfferable() {
    const auto found = std::ranges::find_if(Defs, [](auto& def) { return !def->IsRewarded() && !def->OnCooldown; });
    return found == Defs.end() ? nullptr : *found;
}

PromoItem Promo::GetUnrewarded() {
    const PromoDefPtr def = FirstOfferable();
    if (!def)
        return {};
    // The definition is shared with Defs, so the next search passes over it.
    def->OnCooldown = true;
    return def->Id;
}

int Promo::GetUnrewardedCount() {
    return int(std::ranges::count(Defs, false, &PromoDef::IsRewarded));
}
