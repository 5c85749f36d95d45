/*
 * Fills the info screen once, on creation, from the avatar selected at that moment, and hides the
 * text, picture or link that its definition lacks. The definition is kept, so a later click opens
 * the link of the avatar shown.
 */
#include "game/rewards/avatars/AvatarInfoMenu.h"

#include "BrambleFramework/localisation/LocText.h"
#include "BrambleFramework/util/Loading.h"
#include "engine/core/Application.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/graphics/UiImage.h"
#include "game/rewards/avatars/Avatars.h"

void AvatarInfoMenu::OnCreate() {
    PushBackMenu();
    Def = &Avatars::GetActiveDefinition();

    if (Def->Info.empty() || Loc::Get(Def->Info).empty())
        TxtInfo->Owner().SetActive(false);
    else
        TxtInfo->Owner().Add<LocText>(Def->Info);

    ImgInfo->Source = Resources::Load<Sprite>(Format("AvatarInfo/{0}", Def->Name));
    ImgInfo->Owner().SetActive(ImgInfo->Source != nullptr);

    if (Def->GetLink().empty())
        PnlLink->SetActive(false);
    else
        ImgAppStore->Source = GetSprite();
}

SpritePtr AvatarInfoMenu::GetSprite() const {
    const bool android = Application::Platform() == Device::Android;
    // A store badge is looked up by platform and language. When nothing is loaded, the web badge
    // included, the platform's default takes its place.
    const SpritePtr badge =
        Def->NonAppStore
            ? SprDefaultWeb
            : Util::LoadResourceSprite(Format("{0}{1}", android ? "AppStoreAos-" : "AppStoreIos-", Loc::LangString()));
    return badge ? badge : android ? SprDefaultAos : SprDefaultIos;
}

void AvatarInfoMenu::ClkLink() {
    if (const std::string link = Def->GetLink(); !link.empty())
        Application::OpenLink(link);
}

void AvatarInfoMenu::Deactivate() {
    Owner().Destroy();
}
