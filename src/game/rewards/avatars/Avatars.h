#pragma once

#include "engine/scene/Template.h"
#include "game/rewards/avatars/AvatarAudio.h"
#include "game/rewards/avatars/AvatarDef.h"

/// The roster: which avatars there are, which one is selected, and which are owned.
class Avatars {
public:
    static constexpr int UnlocksSize = 512; ///< Bits in the stored ownership set, with room to grow.
    static constexpr int ZonkBoyIdx = int(AvatarRsc::A000_ZonkBoy);
    static constexpr int ZonkGirlIdx = int(AvatarRsc::A001_ZonkGirl);
    static constexpr int PiggyBankIdx = int(AvatarRsc::A009_PiggyBank);
    static constexpr int FairyIdx = int(AvatarRsc::A030_Fairy);
    static constexpr int DamselIdx = int(AvatarRsc::A044_Damsel);
    static constexpr int SkiffGirlIdx = int(AvatarRsc::A061_SkiffGirl);

    /// Every avatar, by index.
    static inline const std::vector<AvatarRsc> Rscs = EnumValues<AvatarRsc>();
    static inline int Idx = 0;               ///< The selected avatar; change it with `SetIdx`.
    static inline std::vector<bool> Unlocks; ///< Which avatars are owned, none past the catalogue; empty before `Init`.
    static inline int UnlocksOwned = 0;      ///< How many, when they were last stored.

    /// Restores the selection and the ownership, loads the definitions and grants the starting set.
    static void Init();

    static int GetTotal() { return int(Rscs.size()); }
    static bool IsValidIdx(int idx) { return idx >= 0 && idx < GetTotal(); }
    static int ValidateIdx(int idx) { return IsValidIdx(idx) ? idx : 0; }
    /// Past either end is the other end, however far past.
    static int WrapIdx(int idx) { return idx < 0 ? GetTotal() - 1 : ValidateIdx(idx); }
    /// The selection with `numAdj` neighbours on each side, wrapping round.
    static std::vector<int> GetIndices(int numAdj);
    /// Whether owning it doubles the earnings of a currency.
    static bool IsPremium(int idx) { return idx == PiggyBankIdx || idx == FairyIdx; }

    /// A blank definition stands in for one that is missing, and for all of them before `Init`.
    static const AvatarDef& GetDefinition(int idx);
    static const AvatarDef& GetActiveDefinition() { return GetDefinition(Idx); }
    /// A missing model or audio pack is logged, and gives nothing.
    static TemplatePtr GetRscModel(int idx);
    static TemplatePtr GetActiveRscModel() { return GetRscModel(Idx); }
    static AvatarAudioPtr GetAudio(int idx);
    static AvatarAudioPtr GetActiveAudio() { return GetAudio(Idx); }

    /// Selects an avatar, without storing or announcing it.
    static void SetIdx(int idx);
    static void IncIdx() { Idx = WrapIdx(Idx + 1); }
    static void DecIdx() { Idx = WrapIdx(Idx - 1); }
    static void FireNewSelection();
    static void SaveIdx();

    static bool IsUnlockOwned(int idx) { return idx >= 0 && idx < std::ssize(Unlocks) && Unlocks[idx]; }
    /// Grants the avatars, stores the set and reports the collector's achievements.
    static void SetUnlocks(const std::vector<int>& idxs);
    /// Adds those of a cloud save's avatars that exist. The count and the stored set catch up at the next `SetUnlocks`.
    static void Merge(const std::vector<bool>& other);
    static void DebugUnlocks();

private:
    static std::vector<int> StartingSet();

    static inline std::vector<std::shared_ptr<AvatarDef>> Defs;
};
