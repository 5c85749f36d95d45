#pragma once

#include "game/rewards/shower/Currency.h"

#include <string_view>
#include <vector>

/// Lets a release give its players something once. A hook calls `CheckAvatar` or `CheckCurrency` with the release's
/// version and its key from `Keys`; the present release gives nothing.
class LoginBonus {
public:
    static constexpr int VerVersus = 4, VerHallo = 6, VerDamsel = 7, VerWinter = 8, VerHallo2 = 11, VerAnime = 12,
                         VerSkiff = 13, VerYummy = 14, VerWinter2 = 15, VerAnimal2 = 16, VerOriental = 17,
                         VerWinter3 = 21, VerOriental2 = 22;

    static inline bool Awarded = false; ///< An avatar was given in this launch.

    static void CheckCurrentStartup() {}
    static void CheckCurrentWhatsNew() {}
    static void CheckCurrentPostWhatsNew() { CheckFireworks(); }

    static void CheckAvatar(int ver, std::string_view key, const std::vector<int>& pack, int ownedLimit);
    static void CheckCurrency(int ver, std::string_view key, Currency curr, int amt, int iconRep);
    /// Gives and selects one avatar of the pack, unless the player already owns `ownedLimit` of them.
    static void AwardRandomAvatar(const std::vector<int>& avatarIndexes, int ownedLimit);
    static void AwardRandomAvatar(int startIdx, int range);
    /// Celebrates a given avatar on the title screen.
    static void CheckFireworks();
};
