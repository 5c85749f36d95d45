/*
 * Builds the credits once, at creation, as a column of items made from two templates. The order of
 * the calls in OnCreate is the order in which the items are added. Headings are mostly localised,
 * while names and links come from the configuration.
 */
#include "game/menus/title/CreditsMenu.h"

#include "BrambleFramework/localisation/Loc.h"
#include "engine/core/Application.h"
#include "engine/core/Config.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/layout/LayoutElement.h"

namespace {

// Credit("art") reads the setting "credits.art".
std::string Credit(std::string_view name) {
    return Config::Text(Format("credits.{0}", name));
}

} // namespace

void CreditsMenu::OnCreate() {
    BackMenu::OnCreate();
    AddText(Format("{0}\n{1}", Loc::Get("CredDes"), Credit("design")));
    AddButton(Credit("handle"), Credit("profileLink"), 120);
    AddText(Format("{0}\n{1}", Loc::Get("CredArt"), Credit("art")));
    AddText(Format("{0}\n{1}", Loc::Get("CredAnim"), Credit("animation")));
    AddText(Format("{0}\n{1}", Loc::Get("CredAud"), Credit("audio")));
    AddText(Format("{0}\n{1}", Loc::Get("CredSpc"), Credit("thanks")));
    AddText(Format("Tumblerun\n{0}", Credit("maker")));
    AddButton(Credit("site"), Credit("siteLink"), 220);
    // Splits into an empty heading and empty names, which leaves a blank item at the end.
    AddText("\n");
}

void CreditsMenu::AddText(const std::string& text) {
    const std::vector<Text*> labels = PfbTxtCredit->Instantiate(PnlCreditItems.Get()).GetAllInChildren<Text>();
    // Only the first line break splits: "A\nB\nC" gives the heading "A" and the names "B\nC". With
    // no break the whole text is the heading, and the last label is left as the template has it.
    const std::size_t headingEnd = text.find('\n');
    labels.front()->Value = text.substr(0, headingEnd);
    if (headingEnd != text.npos)
        labels.back()->Value = text.substr(headingEnd + 1);
}

void CreditsMenu::AddButton(std::string text, const std::string& link, float width) {
    const SceneObject& item = PfbBtnCredit->Instantiate(PnlCreditItems.Get());
    item.GetInChildren<Text>()->Value = std::move(text);
    // A width of 120 with a unit of 1.5 gives 180 canvas units.
    item.Get<LayoutElement>()->PreferredWidth = width * WidthUnit;
    // The link is captured by value, because the argument is gone by the time of a click.
    item.Get<Button>()->OnClick.Add(*this, [link] { OpenLink(link); });
}

void CreditsMenu::OpenLink(const std::string& link) {
    Application::OpenLink(link);
}
