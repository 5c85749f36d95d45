/*
 * Checks the avatar catalogue against its stored selection and unlocks: recovery from bad data,
 * merging, browsing and texts. StartUp reads the store, so values meant to be found there are
 * written before it. The indices run from 0 to 85.
 */
#include "BrambleFramework/crypto/SecurePrefs.h"
#include "BrambleFramework/localisation/Loc.h"
#include "game/foundation/currency/Coins.h"
#include "game/rewards/avatars/Avatars.h"
#include "support/EventSpy.h"
#include "support/GameTest.h"

using testing::ElementsAre;

namespace {

using AvatarCatalogueTest = GameTest;

TEST_F(AvatarCatalogueTest, DamagedStoreLeavesTheStartingSet) {
    // 86 is one past the last index, so the selection falls back to 0. The eight stored bits are
    // dropped too, leaving 85 avatars owned and ZonkGirl locked.
    SecurePrefs::SetInt(Keys::AvatarIdx, 86);
    SecurePrefs::SetBits(Keys::Unlocks, std::vector(8, true));
    StartUp();

    EXPECT_EQ(Avatars::Idx, 0);
    EXPECT_FALSE(Avatars::IsUnlockOwned(Avatars::ZonkGirlIdx));
    EXPECT_EQ(std::ranges::count(SecurePrefs::GetBits(Keys::Unlocks, 512), true), 85);
    EXPECT_EQ(Coins::Mult(), 2);
}

TEST_F(AvatarCatalogueTest, MergedAvatarIsOwnedAtOnceAndStoredByTheNextGrant) {
    StartUp();
    const EventSpy selection(EventManager::OnAvatar);
    std::vector<bool> cloud(512);
    cloud[Avatars::ZonkGirlIdx] = true;
    Avatars::Merge(cloud);
    Avatars::SetIdx(Avatars::ZonkGirlIdx);
    Avatars::FireNewSelection();
    EXPECT_TRUE(selection.Last().Owned);
    // The merged avatar counts as owned, but the total stays at 85 until the grant below. That
    // grant stores it as well, so Init reads back 86.
    EXPECT_EQ(selection.Last().OwnedTotal, 85);

    Avatars::SetUnlocks({0});
    Avatars::SaveIdx();
    Avatars::Init();
    EXPECT_EQ(Avatars::UnlocksOwned, 86);
    EXPECT_EQ(Avatars::Idx, Avatars::ZonkGirlIdx);
}

TEST_F(AvatarCatalogueTest, WindowWrapsRoundAndBadArgumentsChangeNothing) {
    StartUp();
    Avatars::SetIdx(1);
    // Three neighbours on either side make seven entries: 1 - 3 = -2 wraps round to 84.
    EXPECT_THAT(Avatars::GetIndices(3), ElementsAre(84, 85, 0, 1, 2, 3, 4));
    Avatars::SetIdx(84);
    EXPECT_THAT(Avatars::GetIndices(3), ElementsAre(81, 82, 83, 84, 85, 0, 1));

    // Both calls are refused with a logged error. The selection stays at 84, and the oversized
    // window returns that index alone.
    Avatars::SetIdx(86);
    EXPECT_THAT(Avatars::GetIndices(87), ElementsAre(84));
    EXPECT_THAT(TakeErrors(), testing::SizeIs(2));
}

TEST_F(AvatarCatalogueTest, EveryAvatarHasItsTexts) {
    StartUp();
    for (int idx = 0; idx < Avatars::GetTotal(); ++idx) {
        const AvatarDef& def = Avatars::GetDefinition(idx);
        // An empty key passes, since the avatar then has no such text.
        for (const std::string& key : {def.Name, def.Info})
            EXPECT_TRUE(key.empty() || Loc::Get(key, Language::enUS) != "N/A") << key;
    }
}

} // namespace
