/*
 * Builds the dialogs of the title menus, one builder function for each. A builder gets the root of
 * its screen, adds the menu component first, lays out a Dialog and then fills the dialog's body
 * with controls that call back into that component. Controls that the component needs to reach are
 * stored in its fields. The current mode, the language and the text direction are read while
 * building, so a screen shows them as they were at that moment. RegisterMenuScreens ties each
 * builder to the name that LoadScreen takes.
 */
#include "BrambleFramework/input/XInput.h"
#include "BrambleFramework/localisation/LocLang.h"
#include "BrambleFramework/localisation/LocMirror.h"
#include "BrambleFramework/localisation/LocTextStatic.h"
#include "content/screens/Screens.h"
#include "content/screens/art/Drawings.h"
#include "content/screens/art/Logos.h"
#include "content/screens/kit/Dialog.h"
#include "content/screens/services/ServiceScreens.h"
#include "engine/core/Application.h"
#include "game/foundation/Settings.h"
#include "game/menus/title/CreditsMenu.h"
#include "game/menus/title/LanguageMenu.h"
#include "game/menus/title/ModeMenu.h"
#include "game/menus/title/OptionsMenu.h"
#include "game/menus/title/RecordMenu.h"
#include "game/menus/title/StatsMenu.h"

using namespace Kit;

namespace {

/// `key` names the mode, and with "Info" after it says what the mode is about.
Element<Button> ModeButton(SceneObject& parent, GameMode mode, const std::string& key) {
    // ModeColor and ModeBadge take their colour from the same table, so the button matches the
    // disc of its badge.
    const Color color = Drawings::ModeColor(mode);
    const auto button = BlankButton(parent, Format("Btn{0}", mode), color, {800, 180}, 60);
    SceneObject& face = FaceOf(button);
    face.Add<LocMirror>();
    Picture(face, Drawings::ModeBadge(mode)).Sized(140, 140).At(Anchor::Left, {94, 0});
    // Insets run left, bottom, right, top. The badge ends at 94 + 70 = 164, so both texts start
    // clear of it. On a height of 180 the name takes 82 to 162 from the bottom and the description
    // 20 to 78, which leaves 4 units between them.
    Label(face, key, OnColor(color, 62).Aligned(Anchor::Left)).Inset({186, 82, 72, 18});
    Label(face, key + "Info", OnColor(color, 36).Aligned(Anchor::Left)).Inset({188, 20, 40, 102});
    // Tested once, while the button is built. The inner plate is inset by 6 and so measures 84 -
    // 12 = 72, which leaves a white rim. The radii 42 and 36 are half of 84 and 72, so both plates
    // are round.
    if (mode == Settings::Mode) {
        const auto mark = Plate(face, Colors::White, 42).Sized(84, 84).At(Anchor::TopRight, {-20, -18});
        Picture(Plate(mark, Palette::Go, 36).Inset(Edges::All(6)), Icon::Check, 50);
    }
    return button;
}

void BuildModeMenu(SceneObject& root) {
    auto& menu = root.Add<ModeMenu>();
    const Dialog dialog(root, "ModeTitle");
    // Closing calls the menu directly here, and the motion switches itself off through its own
    // OutEvent. The other dialogs of this file hand a single callback to LeaveThen instead.
    dialog.CloseBy(menu, &ModeMenu::Deactivate);
    dialog.Motion.OutEvent.Add(dialog.Motion, &TweenCollection::Deactivate);
    dialog.Body->Spacing = 40;
    // Mode, text key and click method have to agree on each of these lines, as nothing checks one
    // against the other. Each key also needs its partner: "ModeCh" is looked up as "ModeChInfo"
    // too.
    ModeButton(dialog.Body, GameMode::Endless, "ModeEn").OnClick(menu, &ModeMenu::ClkEndless);
    ModeButton(dialog.Body, GameMode::Challenge, "ModeCh").OnClick(menu, &ModeMenu::ClkChallenge);
    ModeButton(dialog.Body, GameMode::Versus, "ModeVs").OnClick(menu, &ModeMenu::ClkVersus);
    ModeButton(dialog.Body, GameMode::Royale, "ModeRo").OnClick(menu, &ModeMenu::ClkRoyale);
    ModeButton(dialog.Body, GameMode::Scream, "ModeSc").OnClick(menu, &ModeMenu::ClkScream);
}

/// A square button with its caption under its icon.
Element<Button> Tile(SceneObject& grid, std::string name, const Caption& caption, Color color) {
    // No size is given, because the grid that holds the tile sets it through its cells. The
    // caption must carry a symbol, since the next line dereferences it.
    const auto button = BlankButton(grid, std::move(name), color, {}, 44);
    Picture(FaceOf(button), *caption.Symbol, 88).At(Anchor::Top, {0, -68});
    Label(FaceOf(button), caption.Key, OnColor(color, 34)).Inset({12, 10, 12, 114});
    return button;
}

void BuildOptionsMenu(SceneObject& root) {
    auto& menu = root.Add<OptionsMenu>();
    const Dialog dialog(root, "Options");
    dialog.LeaveThen(menu, &OptionsMenu::Deactivate);

    const auto list = Column(dialog.Body, 16);
    // The switches made by OffSwitch are on when their feature is off, so a change method must
    // read the toggle's value as "muted" or "disabled" and not the other way round.
    menu.TglMusic = OffSwitch(list, "TglMusic", {"OptMusic", Icon::Music}).OnChange(menu, &OptionsMenu::ClkMusic);
    menu.TglSfx = OffSwitch(list, "TglSfx", {"OptSfx", Icon::Sound}).OnChange(menu, &OptionsMenu::ClkSfx);
    menu.TglHighDetail =
        OffSwitch(list, "TglHighDetail", {"OptDetail", Icon::Sparkle}).OnChange(menu, &OptionsMenu::ClkHighDetail);
    menu.TglNotify =
        OffSwitch(list, "TglNotify", {"OptNotify", Icon::Bell}).OnChange(menu, &OptionsMenu::ClkNotifications);

    const auto grid = Grid(dialog.Body, 3, {253, 200}, 24);
    // Grid sets 24 for both directions, and this widens the gap between rows alone. Across, three
    // cells and two gaps take 3 * 253 + 2 * 24 = 807 units, nearly the 808 of the language grid.
    grid->Spacing.y = 38;
    grid.Object().Add<LocMirror>();
    Tile(grid, "BtnLanguages", {"Language", Icon::Globe}, Palette::Plain).OnClick(menu, &OptionsMenu::ClkLanguages);
    Tile(grid, "BtnHowToPlay", {"OptHowTo", Icon::Question}, Palette::Go).OnClick(menu, &OptionsMenu::ClkHowToPlay);
    Tile(grid, "BtnStats", {"Stats", Icon::Stats}, Palette::Orange).OnClick(menu, &OptionsMenu::ClkStats);
    Tile(grid, "BtnCredits", {"Credits", Icon::Heart}, Palette::Leave).OnClick(menu, &OptionsMenu::ClkCredits);
    Tile(grid, "BtnBug", {"OptBug", Icon::Bug}, Palette::Violet).OnClick(menu, &OptionsMenu::ClkBug);
    // The tile also appears in the editor, where its screen can be opened without a
    // pressure-sensitive display. It is the sixth, so it completes the second row of three and the
    // dialog grows no taller with it.
    if (XInput::IsPressure() || Application::IsEditor())
        Tile(grid, "Btn3dTouch", {"OptPressure", Icon::Press}, Palette::Shield).OnClick(menu, &OptionsMenu::Clk3dTouch);

    AddSignInButton(dialog.Body);
    // Left empty here. The menu reaches the text through this field.
    menu.TxtVersion = PlainLabel(dialog.Body, "", Note(34)).High(44);
    dialog.Body->Padding.Bottom = 24;
}

void BuildLanguageMenu(SceneObject& root) {
    using enum Language;
    auto& menu = root.Add<LanguageMenu>();
    const Dialog dialog(root, "Language");
    // This screen is destroyed on leaving, not deactivated like most of the others, so the next
    // opening builds it anew with the right button highlighted. The callback holds a reference to
    // the root and is valid only as long as the root is.
    dialog.LeaveThen(menu, [&root] { root.Destroy(); });

    const auto grid = Grid(dialog.Body, 2, {392, 124}, 24);
    grid->Spacing.y = 32;
    // The order of this list is the order of the buttons. A language that fails IsValidLang gets
    // no cell at all, so the ones after it move up and leave no gap.
    for (const Language language : {enUS, deDE, frFR, itIT, esES, esMX, ptBR, idID, ruRU, arSA, jaJP, koKR, zhCHS}) {
        if (!Loc::IsValidLang(language))
            continue;
        const Color color = language == Loc::GetLanguage() ? Palette::Go : Palette::Plain;
        const auto button = BlankButton(grid, Format("Btn{0}", language), color, {}, 48);
        // No click method is bound here: the language that the button stands for travels in its
        // LocLang component.
        button.Object().Add<LocLang>().Lang = language;
        const auto name = PlainLabel(FaceOf(button), "", OnColor(color, 46)).Inset(Edges::Sides(24, 24));
        // The key is the same on each button, and the Lang set here is what makes the names
        // differ.
        name.Object().Add<LocTextStatic>("LangName").Lang = language;
    }
}

// Template of one credit entry: a heading with its text below. The labels have no names, so only
// their order tells them apart. The top padding sets the entry off from the one before it.
void BuildCreditText(SceneObject& root) {
    root.Add<RectTransform>();
    auto& item = root.Add<ColumnLayout>();
    item.Spacing = 6;
    item.Padding.Top = 24;
    PlainLabel(root, "", {50, Palette::Leave});
    PlainLabel(root, "", OnCard(42));
}

void BuildCreditButton(SceneObject& root) {
    root.Add<RectTransform>();
    const auto button = Element(root.Add<Button>()).High(110);
    PlainLabel(Emboss(*button, Palette::Plain, 55), "", OnColor(Palette::Plain, 44)).Inset(Edges::Sides(36, 16));
}

void BuildCreditsMenu(SceneObject& root) {
    auto& menu = root.Add<CreditsMenu>();
    const Dialog dialog(root, "Credits", Palette::Leave);
    dialog.LeaveThen(menu, &CreditsMenu::Deactivate);

    SceneObject& list = ScrollList(dialog.Body, 1060, 20)->Content->Owner();
    // Keeps the column from stretching its children to its own width, so that the logo stays 640
    // wide.
    list.Get<ColumnLayout>()->FillAcross = false;
    Picture(list, Logos::Game()).Sized(640, 300);
    // New entries belong in the scrolled content, not in the scroll view around it. The two
    // templates below are handed over unplaced, for the menu to fill the list with.
    menu.PnlCreditItems = list;
    menu.PfbTxtCredit = Template::Make("TxtCredit", BuildCreditText);
    menu.PfbBtnCredit = Template::Make("BtnCredit", BuildCreditButton);
    menu.WidthUnit = 3.4f;
}

void BuildStatsMenu(SceneObject& root) {
    using enum Icon;
    // One icon for each line of the statistics text, in the order of that text. The table's height
    // follows from the count: 12 * 84 = 1008. A line added to the text needs its icon here, or the
    // lines below it slip against their stripes.
    constexpr Icon Lines[] = {Sparkle, Star,  Target,   Gift,       Stats, Clock,
                              Trophy,  Heart, Infinity, Microphone, Bolt,  Flag};
    constexpr float LineHeight = 84;

    auto& menu = root.Add<StatsMenu>();
    const Dialog dialog(root, "Stats", Palette::Orange);
    dialog.LeaveThen(menu, &StatsMenu::Deactivate);

    const auto table = Panel(dialog.Body, "Table").High(LineHeight * std::size(Lines));
    table.Object().Add<LocMirror>();
    const auto stripes = Column(table, 0);
    for (bool shaded = true; const Icon icon : Lines) {
        const auto stripe = Plate(stripes, shaded ? Palette::Well : Palette::Paper, 28).High(LineHeight);
        Picture(stripe, icon, 54, Palette::Orange).At(Anchor::Left, {52, 0});
        shaded = !shaded;
    }
    // One text lies over all the stripes, so its lines must keep their distance.
    const auto text = PlainLabel(table, "", OnCard(39).Aligned(Loc::IsRightToLeft() ? Anchor::Right : Anchor::Left));
    // The text starts at 104, twice the 52 of the icons' middle. The negative insets let its box
    // stand out 40 units above and below the table.
    text.Inset({104, -40, 32, -40});
    // A wrapped line would push the following ones off their stripes, and shrinking would change
    // the size from which the spacing is worked out below.
    text->Wrap = text->ShrinkToFit = false;
    // Makes the step from line to line equal to a stripe: size times TextLayout::LineHeight is the
    // natural step, and multiplied by this spacing it gives 84 whatever the size is.
    text->LineSpacing = LineHeight / (text->Size * TextLayout::LineHeight);
    menu.TxtStats = text;
}

void BuildRecordMenu(SceneObject& root) {
    auto& menu = root.Add<RecordMenu>();
    const Dialog dialog(root, "RecordTitle", Palette::Leave);
    dialog.LeaveThen(menu, &RecordMenu::Deactivate);
    menu.TglRecord =
        OffSwitch(dialog.Body, "TglRecord", {"RecordTitle", Icon::Record}).OnChange(menu, &RecordMenu::ClkRecord);
    // Starts with the text for "off". The menu keeps the localised label, so it can switch the
    // key.
    menu.LocStatus = Label(dialog.Body, "RecordOff", Note(44)).High(120);
}

} // namespace

void RegisterMenuScreens() {
    RegisterScreen("ModeMenu", BuildModeMenu);
    RegisterScreen("OptionsMenu", BuildOptionsMenu);
    RegisterScreen("LanguageMenu", BuildLanguageMenu);
    RegisterScreen("CreditsMenu", BuildCreditsMenu);
    RegisterScreen("StatsMenu", BuildStatsMenu);
    RegisterScreen("RecordMenu", BuildRecordMenu);
}
