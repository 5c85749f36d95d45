#include "game/menus/title/CreditsMenu.h"

#include "BrambleFramework/localisation/Loc.h"
#include "engine/core/Application.h"
#include "engine/core/Config.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/layout/LayoutElement.h"

namespace {

std::string Credit(std::string_view name) {
    return Config::Text(Format("credits.{0}", name));
}

} // namespace

void CreditsMenu::OnCreate() {
    BackMenu::OnCreate();
    AddText(Format("{0}\n{1}", Loc::Get("CredDes"), Credit("design")));
    AddButton(Credit("handle"), Credit("profileLink"), 120);
    AddText(Format("\n{0}\n{1}", Loc::Get("CredArt"), Credit("art")));
    AddText(Format("\n{0}\n{1}", Loc::Get("CredAnim"), Credit("animation")));
    AddText(Format("\n{0}\n{1}", Loc::Get("CredAud"), Credit("audio")));
    AddText(Format("\n{0}\n{1}", Loc::Get("CredSpc"), Credit("thanks")));
    AddText(Format("\nTumblerun\n{0}", Credit("maker")));
    AddButton(Credit("site"), Credit("siteLink"), 220);
    AddText("\n");
}

void CreditsMenu::AddText(std::string text) {
    PfbTxtCredit->Instantiate(PnlCreditItems.Get()).GetInChildren<Text>()->Value = std::move(text);
}

void CreditsMenu::AddButton(std::string text, const std::string& link, float width) {
    const SceneObject& item = PfbBtnCredit->Instantiate(PnlCreditItems.Get());
    item.GetInChildren<Text>()->Value = std::move(text);
    item.Get<LayoutElement>()->PreferredWidth = width * WidthUnit;
    item.Get<Button>()->OnClick.Add(*this, [link] { OpenLink(link); });
}

void CreditsMenu::OpenLink(const std::string& link) {
    Application::OpenLink(link);
}
