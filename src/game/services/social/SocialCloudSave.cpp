/*
 * Keeps the owned avatars and the challenge level in step with a saved game in the cloud. A sync
 * runs as a chain of callbacks: open, read, merge into the local state, then write the merged
 * result back. IsSyncedSavegame is set once the read has succeeded and guards later writes, so
 * that local data does not replace a cloud record that has not been read. After that, OnRestart
 * repeats the chain whenever IsProgressMade is set or more avatars are owned than at the last
 * sync.
 */
#include "BrambleFramework/crypto/Bits.h"
#include "BrambleFramework/logging/LogWrap.h"
#include "BrambleFramework/util/Loading.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/ImageFile.h"
#include "engine/render/Texture.h"
#include "game/challenge/Challenge.h"
#include "game/foundation/Keys.h"
#include "game/foundation/Settings.h"
#include "game/foundation/Stats.h"
#include "game/foundation/events/EventManager.h"
#include "game/rewards/avatars/Avatars.h"
#include "game/services/social/SocialManager.h"

#include <algorithm>

namespace {

constexpr const char* NoOwnershipSet = "The set of owned avatars does not have its full size.";

bool HasOwnershipSet() {
    // The record holds one bit per avatar, eight to a byte. A set of another size would move the
    // level bytes that follow it.
    return Avatars::Unlocks.size() == SocialManager::AvLength * 8;
}

/// Logs a failure to `action` the saved game.
bool Succeeded(SavedGameStatus status, const char* action) {
    if (status != SavedGameStatus::Success)
        LogWrap::LogErrorFormat("Could not {0} saved game: {1}", action, status);
    return status == SavedGameStatus::Success;
}

void MergeRecord(std::span<const std::uint8_t> record) {
    if (!HasOwnershipSet())
        return LogWrap::LogErrorFormat("Failed to read save data byte array.\n{0}", NoOwnershipSet);
    Avatars::Merge(UnpackBits(record.first(SocialManager::AvLength)));

    std::uint32_t levels = 0;
    // The lowest byte comes first: 0x2C then 0x01 gives 44 + 256 = 300. The cast to unsigned comes
    // before the shift, so a high top bit cannot overflow an int.
    for (std::size_t byte = 0; byte < SocialManager::ChLength; ++byte)
        levels |= std::uint32_t(record[SocialManager::AvLength + byte]) << 8 * byte;
    // Taken before the merge, to tell afterwards whether the cloud raised the level.
    const int wonHere = Challenge::ChallengeId();
    Challenge::Merge(std::int32_t(levels));
    // Or the next run would lay the old level under the new one's number.
    if (Challenge::ChallengeId() > wonHere && !Settings::IsAction())
        Challenge::Reset();
}

SavedGames::Data MakeRecord() {
    SavedGames::Data record = PackBits(Avatars::Unlocks);
    // Must mirror the loop in MergeRecord: level 300 is written as 0x2C, then 0x01.
    for (std::size_t byte = 0; byte < SocialManager::ChLength; ++byte)
        record.push_back(std::uint8_t(Challenge::ChallengeId() >> 8 * byte));
    return record;
}

/// The first write of a launch can come before the main scene has loaded the totals.
std::int64_t PlayedSeconds() {
    return std::int64_t(std::max(Stats::TotalTime, Stats::StoredTime()));
}

} // namespace

void SocialManager::SyncSavegames() {
    if (!HasCloud())
        return;
    // The count that OnRestart compares with to notice new avatars.
    AvatarsOwned = Avatars::UnlocksOwned;
    if (SaveIconBin.empty())
        if (const TexturePtr icon = Util::LoadResourceTex("Textures/SaveIcon")) {
            const std::string png = EncodePng(icon->Pixels());
            SaveIconBin.assign(png.begin(), png.end());
        }
    OpenSavedGame();
}

void SocialManager::OnRestart() {
    if (!HasCloud() || !IsSyncedSavegame)
        return;
    if (AvatarsOwned < Avatars::UnlocksOwned)
        IsProgressMade = true;
    if (IsProgressMade) {
        // Goes through open and read again instead of straight to Savegame, so that a record
        // written meanwhile by another device is merged before it is replaced.
        OpenSavedGame();
        AvatarsOwned = Avatars::UnlocksOwned;
        IsProgressMade = false;
    }
}

void SocialManager::OpenSavedGame() {
    GameServices::Get().Saves().Open(SaveFile, &OnSavedGameOpened);
}

void SocialManager::OnSavedGameOpened(SavedGameStatus status, SavedGameMetadata metadata) {
    if (!Succeeded(status, "open"))
        return;
    GameMetadata = std::move(metadata);
    GameServices::Get().Saves().Read(GameMetadata, &OnSavedGameDataRead);
}

void SocialManager::OnSavedGameDataRead(SavedGameStatus status, const SavedGames::Data& bytes) {
    if (!Succeeded(status, "read"))
        return;
    // The length is checked here because MergeRecord slices without checking. A shorter record,
    // such as an empty one, is not merged but is still replaced by the write below.
    if (bytes.size() >= SaveLength)
        MergeRecord(bytes);
    Prefs::SetInt(Keys::SaveSelected, 1);
    // Has to be set before the call to Savegame, which returns at once without it.
    IsSyncedSavegame = true;
    Savegame();
}

void SocialManager::Savegame() {
    if (!HasCloud() || !IsSyncedSavegame)
        return;
    if (!HasOwnershipSet())
        return LogWrap::LogErrorFormat("Failed to create save data byte array.\n{0}", NoOwnershipSet);
    SaveData = MakeRecord();

    SavedGameUpdate update;
    update.PlayedSeconds = PlayedSeconds();
    // The description and cover are sent only while the saved game has none.
    if (!GameMetadata.Description)
        update.Description = SaveDesc;
    if (!GameMetadata.CoverImageUrl && !SaveIconBin.empty())
        update.CoverPng = SaveIconBin;
    GameServices::Get().Saves().Commit(GameMetadata, std::move(update), SaveData, &OnSavedGameWritten);
    LogWrap::Log(LogCat::Game, "Saved data to the cloud");
}

void SocialManager::OnSavedGameWritten(SavedGameStatus status, const SavedGameMetadata&) {
    if (!Succeeded(status, "write"))
        return;
    EventManager::FireCloudSave();
    LogWrap::Log(LogCat::Game, "Saved game was written successfully");
}

void SocialManager::DeleteSavegame() {
    if (!HasCloud())
        return;
    // Opened with a handler of its own, as deletion needs the metadata but must not start the
    // read, merge and write chain.
    GameServices::Get().Saves().Open(SaveFile, &OnSavedGameOpenedForDelete);
    LogWrap::Log(LogCat::Game, "Delete savegame data from the cloud");
}

void SocialManager::OnSavedGameOpenedForDelete(SavedGameStatus status, SavedGameMetadata metadata) {
    if (Succeeded(status, "open"))
        GameServices::Get().Saves().Delete(std::move(metadata));
}
