/*
 * Starts the game services, signs the player in and out, and remembers whether to sign in at the
 * next launch. Init subscribes the event handlers, then arms the crash guard and only after that
 * starts the services. A successful sign-in loads achievements and friends and starts the cloud
 * sync; signing out clears the sync flags again. The AutoSignIn preference links the launches, and
 * its absence means that no attempt has settled it yet.
 */
#include "game/services/social/SocialManager.h"

#include "BrambleFramework/localisation/Loc.h"
#include "BrambleFramework/logging/LogWrap.h"
#include "engine/core/Application.h"
#include "engine/prefs/Prefs.h"
#include "game/foundation/Keys.h"
#include "game/foundation/Settings.h"
#include "game/foundation/events/EventManager.h"

#include <utility>

void SocialManager::Init() {
    // Makes a second call harmless, which would otherwise subscribe each handler twice.
    if (std::exchange(IsInit, true))
        return;
    // Made once and kept, so a player who is not signed in has the same generated name at each
    // launch.
    if (!Prefs::HasKey(Keys::UserIdGen))
        Prefs::SetInt(Keys::UserIdGen, GenUserId());

    EventManager::OnChallenge.Subscribe(&OnChallenge);
    EventManager::OnKnockoutDetailed.Subscribe(&OnKnockoutDetailed);
    EventManager::OnRestart.Subscribe(&OnRestart);
    EventManager::OnScore.Subscribe(&OnScore);
    EventManager::OnStatsTotal.Subscribe(&OnStatsTotal);

    // Must come before the services start and before GetAutoSignIn is read, as it may turn auto
    // sign-in off.
    ValidateGpgs();
    if (!Application::IsEditor())
        GameServices::Get().Initialise(true);
    if (GetAutoSignIn())
        Authenticate();
}

bool SocialManager::IsSupported() {
    if (Application::Platform() == Device::Android)
        return !Settings::Amazon && !Settings::Xiaomi;
    return Application::Platform() == Device::IPhone;
}

bool SocialManager::IsAuth() {
    return GameServices::Get().LocalUser().has_value();
}

void SocialManager::ValidateGpgs() {
    const bool guarded = Application::Platform() == Device::Android || Application::IsEditor();
    // A stored AutoSignIn shows that an earlier attempt got as far as an answer, or that the guard
    // has already acted.
    if (!guarded || Prefs::HasKey(Keys::AutoSignIn))
        return;

    const int armed = Prefs::GetInt(Keys::GpgsCrash);
    LogWrap::LogFormat(LogCat::Game, "GpgsCrash={0}", armed);
    // The first launch sets the mark and saves it at once, so that it survives a crash during
    // sign-in. If the next launch finds the mark but still no AutoSignIn, the attempt never
    // finished, and auto sign-in is turned off.
    if (armed < 1) {
        Prefs::SetInt(Keys::GpgsCrash, 1);
        Prefs::Save();
    } else {
        SetAutoSignIn(false);
        LogWrap::Log(LogCat::Game, "Set auto sign-in to false for GPGS safety");
    }
}

bool SocialManager::GetAutoSignIn() {
    // On unless stored otherwise, so a first launch tries to sign in.
    return Prefs::GetInt(Keys::AutoSignIn, 1) != 0;
}

void SocialManager::SetAutoSignIn(bool enable) {
    Prefs::SetInt(Keys::AutoSignIn, enable);
}

void SocialManager::Authenticate() {
    if (IsSupported() || Application::IsEditor())
        GameServices::Get().SignIn(&OnAuthenticated);
}

void SocialManager::OnAuthenticated(bool success) {
    if (success) {
        const UserProfile& user = *GameServices::Get().LocalUser();
        LogWrap::LogFormat(LogCat::Game, "Authenticated user {0} with ID {1} is underage {2}, auto sign-in is on",
                           user.Name, user.Id, user.Underage);
        SetAutoSignIn(true);
        // Fills the map without which achievement reports are dropped.
        LoadAchievements();
        LoadFriends();
        EventManager::FireSignIn();
        SyncSavegames();
    } else if (!IsSupported()) {
        LogWrap::Log(LogCat::Game, "Social services not supported on this platform");
    } else {
        SetAutoSignIn(false);
        LogWrap::LogError("Failed to authenticate user - social services will not be available, auto sign-in is off");
    }
}

void SocialManager::Signout() {
    GameServices::Get().SignOut();
    Prefs::SetInt(Keys::SaveSelected, 0);
    // Stops cloud writes until another sign-in has read the saved game, which may belong to a
    // different user.
    IsSyncedSavegame = IsProgressMade = false;
    SetAutoSignIn(false);
    EventManager::FireSignOut();
}

void SocialManager::LoadFriends() {
    GameServices::Get().LoadFriends([](const auto& friends) {
        if (!friends)
            return LogWrap::LogError("Failed to load friends");
        LogWrap entry(LogCat::Game);
        entry.AppendFormat("{0} has {1} friends: ", GetUsername(), friends->size());
        for (const UserProfile& profile : *friends)
            entry.AppendFormat("{0} ", profile.Name);
        entry.Output();
    });
}

int SocialManager::GenUserId() {
    return Settings::SysRand.Range(100'000, 9'999'999);
}

std::string SocialManager::GetUsername() {
    const std::optional<UserProfile>& user = GameServices::Get().LocalUser();
    // Without a signed-in user, the name is built from the number that Init stored.
    return user ? user->Name : GetLocName(Prefs::GetInt(Keys::UserIdGen));
}

std::string SocialManager::GetLocName(int userId) {
    return Loc::Get("PlayerId", {userId});
}

void SocialManager::ShowAchievementsUI() {
    // A player who is signed out gets the sign-in instead, and has to ask for the screen again
    // afterwards.
    if (IsAuth())
        GameServices::Get().ShowAchievements();
    else
        Authenticate();
}

void SocialManager::ShowLeaderboardUI() {
    if (IsAuth())
        GameServices::Get().ShowLeaderboards();
    else
        Authenticate();
}
