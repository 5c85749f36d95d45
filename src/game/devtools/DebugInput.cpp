/*
 * Gives developers keys for switching language, interface, safe area, time scale and world
 * rendering, and for clicking through screens. `OnFrame` checks the keys; `Next` also serves
 * `DebugAutomation`, which sets `MoveNorm` itself. Clicking goes through `ClickFirstTarget`, which
 * tries known screens by tag and passes over those that another screen covers.
 */
#include "game/devtools/DebugInput.h"

#include "BrambleFramework/components/SafeArea.h"
#include "BrambleFramework/localisation/Loc.h"
#include "BrambleFramework/logging/LogWrap.h"
#include "BrambleFramework/settings/BrambleManager.h"
#include "BrambleFramework/time/TimeScale.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/Scene.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Ui.h"
#include "engine/ui/controls/Button.h"
#include "game/devtools/DebugAutomation.h"
#include "game/foundation/Settings.h"
#include "game/foundation/events/EventManager.h"
#include "game/gameplay/Layers.h"
#include "game/gameplay/knockout/ReviveMenu.h"
#include "game/menus/MainCanvas.h"
#include "game/menus/run/GameOverMenu.h"
#include "game/menus/run/PauseMenu.h"
#include "game/rewards/avatars/PlayBuy.h"
#include "game/services/AdManager.h"

namespace {

/// The value after `current`, wrapping round. One that is not in the list is logged under `complaint`.
template <class T>
std::optional<T> Following(const std::vector<T>& values, T current, std::string_view complaint) {
    // From {A, B, C}, B gives C and C gives A. A missing value gives nothing, and the callers then
    // leave the setting as it is.
    const auto found = std::ranges::find(values, current);
    if (found == values.end()) {
        LogWrap::LogErrorFormat(complaint, -1, current);
        return std::nullopt;
    }
    return found + 1 == values.end() ? values.front() : *(found + 1);
}

/// Whether a screen that was opened over the object's own would take a press meant for it.
bool IsCovered(const SceneObject& object) {
    // Climbs to the ancestor directly below the main canvas and returns its sibling index, or -1
    // if there is none. Later siblings lie on top, so with the object's screen at 2, a hit at the
    // centre of the display on screen 4 covers it, while a hit on nothing (-1) does not.
    const auto place = [](const SceneObject* inside) {
        while (inside && !(inside->Parent() && inside->Parent()->Tag == Tags::MainCanvas))
            inside = inside->Parent();
        return inside ? inside->SiblingIndex() : -1;
    };
    return place(Ui::HitTest(Screen::Size() / 2.f)) > place(&object);
}

template <class T, class Click>
std::optional<std::string> ClickTagged(std::string_view tag, Click click) {
    T* target = Scene::FindWithTag<T>(tag);
    if (!target || IsCovered(target->Owner()))
        return std::nullopt;
    std::invoke(click, *target);
    return target->Owner().Name;
}

} // namespace

void DebugInput::OnCreate() {
    CamPlayer = Scene::FindWithTag<Camera>(Tags::PlayerCamera);
    // `ToggleWorld` overwrites both values, so the originals are kept here to be restored. Without
    // a camera that toggle does nothing.
    if (CamPlayer) {
        CamPlayerCull = CamPlayer->CullingMask;
        CamBgCol = CamPlayer->Background;
    }
}

void DebugInput::OnFrame() {
    if (Input::KeyDown(KeyLang))
        ToggleLanguage();
    if (Input::KeyDown(KeyUi))
        ToggleUi();
    if (Input::KeyDown(KeySafeArea))
        ToggleSafeArea();
    if (Input::KeyDown(KeySlowMo))
        ToggleSlowMo();
    if (Input::KeyDown(KeyWorld))
        ToggleWorld();
    if (Input::KeyUp(KeyNext))
        Next();
    ProcessMove();
}

void DebugInput::ToggleLanguage() {
    const auto& langs = BrambleManager::Settings().Langs;
    if (const auto next = Following(langs, Loc::GetLanguage(), "Invalid array index {0} for language {1}")) {
        Loc::SetLanguage(*next);
        LogWrap::LogFormat(LogCat::Game, "Switched to language {0} with debug key '{1}'", *next, KeyLang);
    }
}

void DebugInput::ToggleUi() {
    // Anything short of full opacity counts as hidden, so a press in the middle of a fade brings
    // the interface back. The cursor is locked and hidden along with it.
    const bool show = GrpMainCanvas->Alpha != 1;
    GrpMainCanvas->Alpha = GrpCounters->Alpha = show ? 1 : 0;
    Input::CursorLocked = !show;
    Input::CursorVisible = show;
    LogWrap::LogFormat(LogCat::Game, "Toggled GUI and cursor with '{0}'", KeyUi);
}

void DebugInput::ToggleSafeArea() {
    const auto& devices = EnumValues<SimDevice>();
    if (const auto next = Following(devices, SafeArea::Sim, "Invalid array index {0} for sim device {1}")) {
        SafeArea::Sim = *next;
        LogWrap::LogFormat(LogCat::Game, "Switched to sim device {0} with debug key '{1}'", *next, KeySafeArea);
    }
}

void DebugInput::ToggleSlowMo() {
    const float from = TimeScale::Get();
    // Any scale other than exactly 1 goes back to 1, whoever set it.
    const float to = from == 1 ? SlowMoScale : 1;
    TimeScale::Set(to);
    EventManager::FireTimeScale({from, to});
    LogWrap::LogFormat(LogCat::Game, "Toggled slow mo with '{0}'", KeySlowMo);
}

void DebugInput::ToggleWorld() {
    if (!CamPlayer || !CamPlayer->IsActiveAndEnabled())
        return;
    // An empty culling mask is what marks the world as hidden. The camera stays active and clears
    // to a plain colour meanwhile.
    const bool show = CamPlayer->CullingMask == 0;
    CamPlayer->CullingMask = show ? CamPlayerCull : 0;
    CamPlayer->Clear = show ? ClearMode::Sky : ClearMode::SolidColor;
    CamPlayer->Background = show ? CamBgCol : Unpack({58, 158, 0, 0});
}

void DebugInput::Next() {
    // No screen is clicked while a video advert is showing.
    if (AdManager::IsVideoShowing())
        return;
    if (const auto target = ClickFirstTarget())
        LogWrap::LogFormat(LogCat::Game, "Clicked next on {0} with '{1}'", *target, KeyNext);
}

std::optional<std::string> DebugInput::ClickFirstTarget() {
    // The order is the priority, and one call makes at most one click. An open back menu comes
    // before all tagged screens and is closed without the cover test.
    if (MainCanvas::GetBackCount() > 0) {
        MainCanvas::PopBackMenu();
        return "BackStack";
    }
    if (auto name = ClickTagged<PlayBuy>(Tags::PlayBuy, &PlayBuy::ClkPlayBuy))
        return name;
    if (auto name = ClickTagged<Button>(Tags::Skip, [](Button& skip) { skip.OnClick.Invoke(); }))
        return name;
    if (auto name = ClickTagged<PauseMenu>(Tags::PauseMenu, &PauseMenu::ClkUnpause))
        return name;
    if (auto name = ClickTagged<ReviveMenu>(Tags::ReviveMenu, &ReviveMenu::Deactivate))
        return name;
    return ClickTagged<GameOverMenu>(Tags::GameOver, &GameOverMenu::ClkRestart);
}

void DebugInput::ProcessMove() {
    // While automation is on, or outside play, the flags keep the values they have.
    if (DebugAutomation::IsEnabled || !Settings::IsGameplay())
        return;
    MoveNorm = Input::KeyHeld(KeyMoveNorm);
    MoveSlow = Input::KeyHeld(KeyMoveSlow);
}
