/*
 * Holds the selection, the ownership bits and the loaded definitions as static state, and keeps
 * the first two in `SecurePrefs`. `Init` comes first: it restores both, loads the definitions and
 * only then works out the starting set, which depends on their locks. Later grants pass through
 * `SetUnlocks`, which recounts, stores and reports, while selecting, announcing and storing an
 * avatar are three separate calls.
 */
#include "game/rewards/avatars/Avatars.h"

#include "BrambleFramework/crypto/SecurePrefs.h"
#include "BrambleFramework/logging/LogWrap.h"
#include "BrambleFramework/util/Loading.h"
#include "BrambleFramework/util/TextForms.h"
#include "game/foundation/Keys.h"
#include "game/foundation/events/EventManager.h"
#include "game/foundation/resources/ResourceNames.h"
#include "game/services/social/SocialManager.h"

#include <algorithm>

void Avatars::Init() {
    Idx = ValidateIdx(SecurePrefs::GetInt(Keys::AvatarIdx));
    Unlocks = SecurePrefs::GetBits(Keys::Unlocks, UnlocksSize);
    // Bits past the catalogue name no avatar; a store or a cloud save may hold them all the same.
    std::fill(Unlocks.begin() + std::min(std::ssize(Unlocks), std::ptrdiff_t(GetTotal())), Unlocks.end(), false);
    UnlocksOwned = int(std::ranges::count(Unlocks, true));

    // Cleared so that a second `Init` does not append to the list, whose places must match the
    // avatar indices.
    Defs.clear();
    for (const AvatarRsc rsc : Rscs)
        Defs.push_back(Util::LoadResourceSO<AvatarDef>(ResourceNames::GetDef(rsc)));

    // Granted only when one of the set is not yet owned, so an ordinary start stores and reports
    // nothing.
    if (const std::vector<int> startingSet = StartingSet(); !std::ranges::all_of(startingSet, IsUnlockOwned))
        SetUnlocks(startingSet);
}

std::vector<int> Avatars::StartingSet() {
    std::vector<int> idxs;
    for (int idx = 0; idx < GetTotal(); ++idx) {
        // These three are granted whatever their lock says, and even if their definition is
        // missing.
        const bool isStarter = idx == ZonkBoyIdx || idx == DamselIdx || idx == SkiffGirlIdx;
        if (isStarter || (Defs[idx] && Defs[idx]->Lock != AvatarLock::Gift))
            idxs.push_back(idx);
    }
    return idxs;
}

std::vector<int> Avatars::GetIndices(int numAdj) {
    if (numAdj < 0 || numAdj > GetTotal()) {
        LogWrap::LogErrorFormat(
            "Number of requested adjacent indices is invalid ({0} from list size {1}). Returning current index only.",
            numAdj, GetTotal());
        return {Idx};
    }
    std::vector<int> idxs;
    // The total is added first because the remainder of a negative number is negative in C++. With
    // 10 avatars and index 0, offset -3 gives 7. The limit on `numAdj` keeps the sum from falling
    // below zero.
    for (int offset = -numAdj; offset <= numAdj; ++offset)
        idxs.push_back((Idx + offset + GetTotal()) % GetTotal());
    return idxs;
}

const AvatarDef& Avatars::GetDefinition(int idx) {
    static const AvatarDef blank;
    return idx >= 0 && idx < std::ssize(Defs) && Defs[idx] ? *Defs[idx] : blank;
}

TemplatePtr Avatars::GetRscModel(int idx) {
    return Util::LoadResourceGO(ResourceNames::GetModel(AvatarRsc(idx)));
}

AvatarAudioPtr Avatars::GetAudio(int idx) {
    return Util::LoadResourceSO<AvatarAudio>(ResourceNames::GetAudio(AvatarRsc(idx)));
}

void Avatars::SetIdx(int idx) {
    if (!IsValidIdx(idx)) {
        LogWrap::LogErrorFormat("Could not set invalid avatar index {0}", idx);
        return;
    }
    // Compared before `Idx` changes, since the active definition is looked up through it.
    if (GetDefinition(idx).Theme != GetActiveDefinition().Theme)
        ResourceNames::Unload();
    Idx = idx;
}

void Avatars::FireNewSelection() {
    EventManager::FireAvatar({&GetActiveDefinition(), IsUnlockOwned(Idx), UnlocksOwned, GetTotal()});
}

void Avatars::SaveIdx() {
    SecurePrefs::SetInt(Keys::AvatarIdx, Idx);
}

void Avatars::SetUnlocks(const std::vector<int>& idxs) {
    // `at` throws on an index outside the set, which includes any index before `Init`.
    for (const int idx : idxs)
        Unlocks.at(idx) = true;
    UnlocksOwned = int(std::ranges::count(Unlocks, true));
    SecurePrefs::SetBits(Keys::Unlocks, Unlocks);
    // A goal reached is the whole of it, however far the collection goes past it.
    const auto progress = [](int goal) { return std::min(UnlocksOwned, goal) / double(goal); };
    // With 15 avatars owned, the three goals report 1, 0.5 and 0.25.
    SocialManager::ReportAchievement(GPGSIds::achievement_avatar_collector, progress(10), true);
    SocialManager::ReportAchievement(GPGSIds::achievement_supreme_avatar_collector, progress(30), true);
    SocialManager::ReportAchievement(GPGSIds::achievement_ultimate_avatar_collector, progress(60), true);
}

void Avatars::Merge(const std::vector<bool>& other) {
    // Ownership is only ever added here, and the shortest of the three lengths bounds the loop, so
    // sets of different sizes can be merged.
    for (std::size_t idx = 0; idx < std::min({Unlocks.size(), other.size(), std::size_t(GetTotal())}); ++idx)
        Unlocks[idx] = Unlocks[idx] || other[idx];
}

void Avatars::DebugUnlocks() {
    LogWrap::LogFormat(LogCat::Game, "Unlock size = {0}\n{1}", Unlocks.size(), Util::BitArrayToString(Unlocks));
}
