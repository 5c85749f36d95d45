/*
 * Grants one-off bonuses, each tied to a game version and a stored key. A check claims its key
 * first and only then gives coins, shields or a random avatar that the player lacks. An awarded
 * avatar sets a flag that CheckFireworks reads, so the fireworks check has to follow the avatar
 * checks.
 */
#include "game/rewards/LoginBonus.h"

#include "BrambleFramework/crypto/SecurePrefs.h"
#include "BrambleFramework/logging/LogWrap.h"
#include "engine/scene/Scene.h"
#include "game/foundation/Settings.h"
#include "game/foundation/events/EventManager.h"
#include "game/gameplay/Layers.h"
#include "game/gameplay/Vfx.h"
#include "game/rewards/avatars/Avatars.h"

#include <fmt/format.h>

#include <numeric>

namespace {

constexpr int DefaultOwnedLimit = 8;
constexpr Vector3 FireworksOffset{0, 0.8f, 0};

/// Whether the bonus is due; from now on it is not.
bool Claim(int ver, std::string_view key) {
    if (ver != Settings::Version || Prefs::HasKey(key))
        return false;
    // The key is spent before anything is given, so a bonus that then awards nothing, as when the
    // whole pack is owned, does not come due again.
    SecurePrefs::SetInt(key, 1);
    return true;
}

} // namespace

void LoginBonus::CheckAvatar(int ver, std::string_view key, const std::vector<int>& pack, int ownedLimit) {
    if (Claim(ver, key))
        AwardRandomAvatar(pack, ownedLimit);
}

void LoginBonus::CheckCurrency(int ver, std::string_view key, Currency curr, int amt, int iconRep) {
    if (!Claim(ver, key))
        return;
    switch (curr) {
    case Currency::Coin:
        return EventManager::FireCoinShower({amt, iconRep, true});
    case Currency::Shield:
        return EventManager::FireShieldShower({amt, iconRep, true});
    }
    // Reached only by a currency without a case above, whose key is spent by now.
    LogWrap::LogErrorFormat("Unhandled currency in login bonus: {0}", curr);
}

void LoginBonus::AwardRandomAvatar(const std::vector<int>& avatarIndexes, int ownedLimit) {
    std::vector<int> unowned = avatarIndexes;
    // The number erased is the number owned. With a pack of 10, 8 of them owned and a limit of 8,
    // two are left but none is awarded.
    const int owned = int(std::erase_if(unowned, Avatars::IsUnlockOwned));
    if (unowned.empty())
        return LogWrap::Log(LogCat::Game, "Player already owns all login bonus avatars - none awarded");
    if (owned >= ownedLimit)
        return LogWrap::Log(LogCat::Game, "Player has exceeded the login bonus avatar limit - none awarded");

    const int idx = Random::Shared().Pick(unowned);
    Avatars::SetUnlocks({idx});
    Avatars::SetIdx(idx);
    Awarded = true;
    LogWrap::Log(LogCat::Game, fmt::format("Unowned avatars for login bonus: {}", fmt::join(unowned, ",")));
    LogWrap::LogFormat(LogCat::Game, "Awarded login bonus avatar: {0}", AvatarRsc(idx));
}

void LoginBonus::AwardRandomAvatar(int startIdx, int range) {
    // A start of 20 and a range of 3 give 20, 21 and 22. A negative range counts as 0, since it
    // would otherwise convert to a huge size, and an empty pack awards nothing.
    std::vector<int> pack(std::max(range, 0));
    std::iota(pack.begin(), pack.end(), startIdx);
    AwardRandomAvatar(pack, DefaultOwnedLimit);
}

void LoginBonus::CheckFireworks() {
    if (const SceneObject* spawn = Awarded ? Scene::FindWithTag(Tags::PlayerSpawn) : nullptr)
        SpawnEffectWithSound(Vfx::PfbFireworks(), spawn->Position() + FireworksOffset);
}
