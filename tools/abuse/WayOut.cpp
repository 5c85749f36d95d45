/*
 * Brings the game back to the title screen by touch alone. FindWayOut repeats TrySomething until
 * IsAtTitle holds both before and after a rest, and CheckTitle then throws if anything of a run is
 * left. Patience is measured in game time, so a slow machine gets as many tries as a fast one.
 */
#include "abuse/WayOut.h"

#include "engine/core/FatalError.h"
#include "engine/core/Time.h"
#include "engine/math/Random.h"
#include "engine/render/Screen.h"
#include "engine/scene/Scene.h"
#include "engine/ui/controls/Selectable.h"
#include "game/foundation/Settings.h"
#include "game/foundation/currency/Coins.h"
#include "game/foundation/currency/Shields.h"
#include "game/gameplay/Layers.h"
#include "platform/multiplayer/Multiplayer.h"

namespace {

/// Long enough to run into an obstacle with every shield, and to wait for an opponent to do the same.
constexpr double PatienceSeconds = 900;
/// The title screen must stay clear for this long, or it was only on its way to something else.
constexpr float RestSeconds = 2;
constexpr float ChanceOfAnyControl = 0.1f;

// Matched against the end of a control's name, so they count on every screen. The slash makes the
// whole object name match, not just its tail.
constexpr std::array Exits{"/BtnStay", "/BtnOk", "/BtnClose", "/BtnSkip", "/BtnCancel", "/BtnResume", "/BtnRestart"};

bool IsExit(const Victim::Control& control) {
    return std::ranges::any_of(Exits, [&](const char* exit) { return control.Name.ends_with(exit); });
}

bool IsAtTitle() {
    return Victim::CanTap("MainMenu/BtnMode") && Victim::CanTap("MainMenu/BtnFanout");
}

void TrySomething(Victim& game, Random& dice) {
    std::vector<Victim::Control> controls = Victim::Controls();
    // Taken out before the draw below, so that even the chance of any control cannot pick them.
    // Quitting would end the script with Victim::Quit.
    std::erase_if(controls, [](const Victim::Control& control) {
        return control.Name.ends_with("/BtnQuit") || control.Name.ends_with("/BtnPause");
    });
    const bool anyWillDo = dice.Value() < ChanceOfAnyControl;
    if (!anyWillDo)
        std::erase_if(controls, std::not_fn(IsExit));

    if (!controls.empty()) {
        game.TapAt(dice.Pick(controls).Position);
        game.RunSeconds(0.5f);
    } else {
        // With nothing suitable to tap, a finger is held at mid-width and a random height. It
        // stays longer during play, where the run has to get as far as an obstacle to end.
        game.Hold(Screen::Size() * Vector2{0.5f, dice.Range(0.05f, 0.95f)});
        game.RunSeconds(Settings::IsGameplay() ? 3 : 0.5f);
        game.Release();
    }
}

/// Whether a screen with controls is still open behind the title screen.
bool HasBuriedScreen() {
    // The title must exist here. Children before it in the list lie behind it: with the title at
    // index 2, children 0 and 1 are searched.
    const SceneObject& title = *Scene::FindWithTag(Tags::MainMenu);
    const auto screens = title.Parent()->Children();
    return std::any_of(screens.begin(), screens.begin() + title.SiblingIndex(),
                       [](const SceneObject* screen) { return screen->GetInChildren<Selectable>(); });
}

void CheckTitle() {
    const auto count = [](const char* tag) { return Scene::FindAllWithTag(tag).size(); };
    // All conditions are worked out while the list is built, whichever fails, and the first broken
    // one in this order names the failure.
    const std::pair<bool, const char*> rules[]{
        {Time::Scale == 1, "time does not run at its own speed"},
        {!Settings::IsAction() && !Settings::IsGameplay() && !Settings::IsPaused(), "a run is still going on"},
        {count(Tags::MainMenu) == 1, "it is there twice"},
        {count(Tags::GameOver) + count(Tags::ReviveMenu) + count(Tags::Skip) == 0, "a screen of the run is left"},
        {!HasBuriedScreen(), "another screen is buried"},
        {count(Tags::PlrBot) + count(Tags::PlrNetLocal) + count(Tags::PlrNetRemote) == 0, "a rival is left"},
        {!Multiplayer::InRoom(), "the player is still in a room"},
        {Coins::Total >= 0 && Shields::Total >= 0, "the player is in debt"},
    };
    for (const auto& [holds, complaint] : rules)
        if (!holds)
            throw FatalError(fmt::format("on the title screen {}", complaint));
}

} // namespace

void FindWayOut(Victim& game) {
    // Seeded by the frame reached, so a repeat that arrives here at the same frame draws the same
    // numbers.
    Random dice(std::int32_t(Time::FrameCount()));
    for (const double deadline = game.Played() + PatienceSeconds; game.Played() < deadline;) {
        if (IsAtTitle()) {
            game.RunSeconds(RestSeconds);
            if (IsAtTitle())
                return CheckTitle();
        }
        TrySomething(game, dice);
    }
    throw FatalError("there is no way back to the title screen");
}
