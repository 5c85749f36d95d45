/*
 * Makes one button sign in or out as SocialManager's state requires, with the label's key telling
 * a click which of the two to do.
 */
#include "game/services/social/SignInOut.h"

#include "BrambleFramework/localisation/LocText.h"
#include "engine/core/Application.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/UiImage.h"
#include "game/services/social/SocialManager.h"

void SignInOut::OnStart() {
    if (Application::Platform() == Device::Android)
        ImgSign->Source = SprAos;
    Refresh();
}

void SignInOut::Refresh() {
    // On an iPhone, signing out is the system's business.
    if (!SocialManager::IsSupported() || (Application::Platform() == Device::IPhone && SocialManager::IsAuth()))
        Owner().Destroy();
    else
        LocSign->SetKey(SocialManager::IsAuth() ? KeySignOut : KeySignIn);
}

void SignInOut::ClkSign() {
    // Stays locked until WaitToRefresh ends: meanwhile the label holds KeyWait, and a click would
    // take the sign-out branch.
    BtnSign->Interactable = false;
    if (LocSign->GetKey() == KeySignIn)
        SocialManager::Authenticate();
    else
        SocialManager::Signout();
    StartRoutine(WaitToRefresh(LockTimeLong));
}

Routine SignInOut::WaitToRefresh(float timer) {
    LocSign->SetKey(KeyWait);
    co_await Seconds(timer);
    Refresh();
    BtnSign->Interactable = true;
}
