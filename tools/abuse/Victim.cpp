/*
 * Boots the game from a sandbox and steps it by FrameTime. Errors on the console are noted by
 * NoteError and thrown by RunFrames at the end of a frame, not from within the code that logged
 * them. Controls reads from the scene what a player could press now, and Describe puts that into
 * words for a failure report.
 */
#include "abuse/Victim.h"

#include "content/Content.h"
#include "engine/core/Console.h"
#include "engine/core/FatalError.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/scene/Scene.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Ui.h"
#include "engine/ui/controls/Selectable.h"
#include "game/foundation/Settings.h"
#include "game/gameplay/Layers.h"

#include <unistd.h>

namespace {

/// Real time after which frames that do not return count as a hang, and the alarm ends the process.
constexpr unsigned HangSeconds = 300;

// Climbs from the object hit at the point through its parents. The given object must be among
// them, and neither it nor anything above it may be faded below half. A hit on a button's label
// thus counts for the button, while a panel lying over the button hides it.
bool IsSeenAt(const SceneObject& object, Vector2 position) {
    bool isHit = false;
    for (const SceneObject* above = Ui::HitTest(position); above; above = above->Parent()) {
        isHit = isHit || above == &object;
        if (const auto* group = above->Get<CanvasGroup>(); isHit && group && group->Alpha < 0.5f)
            return false;
    }
    return isHit && Rect{{}, Screen::Size()}.Contains(position);
}

// Climbs to the ancestor right below the main canvas, or to the root if there is no such canvas
// above.
const SceneObject& ScreenOf(const SceneObject& object) {
    const SceneObject* parent = object.Parent();
    return !parent || parent->Tag == Tags::MainCanvas ? object : ScreenOf(*parent);
}

} // namespace

Victim::Victim(const Sandbox& sandbox) : HasRelay(sandbox.HasRelay()) {
    // Set up before the engine starts, so that errors of the start-up are noted too; the first
    // frame run afterwards throws them.
    Console::Redirect([this](Console::Level level, std::string_view text) {
        if (level == Console::Level::Error)
            NoteError(text);
    });
    Engine.emplace(sandbox.Launch());
    RegisterContent();
    Scene::Load("Loading");
}

Victim::~Victim() {
    // The engine ends first, while its errors can still reach NoteError. The handler holds `this`,
    // so it must be gone before the object is.
    Engine.reset();
    Console::Redirect({});
}

void Victim::NoteError(std::string_view text) {
    // The sandbox names no image host, and the unknown device is the one that uploads what it shares.
    const bool isExpected = (!HasRelay && text.starts_with("Could not connect to the relay")) ||
                            (Application::Platform() == Device::Other &&
                             (text.starts_with("Unhandled operating system version") ||
                              text.starts_with("Nothing can be uploaded without the settings")));
    const std::scoped_lock lock(ErrorLock);
    if (!isExpected && !FirstError)
        FirstError = text;
}

void Victim::RunFrames(int count) {
    // Each call sets the alarm anew, so the limit covers all the frames of one call together, and
    // the time until the next call as well.
    alarm(HangSeconds);
    for (int frame = 0; frame < count; ++frame) {
        Engine->Frame(FrameTime);
        Seconds += FrameTime;
        // Tested before quitting, so an error in the frame that quits is still a failure.
        // FirstError is never cleared: one noted while errors were tolerated is thrown once they
        // no longer are.
        if (const std::scoped_lock lock(ErrorLock); FirstError && !ToleratesErrors)
            throw FatalError("an error was logged: " + *FirstError);
        if (Application::IsQuitting())
            throw Quit();
    }
}

void Victim::RunSeconds(float seconds) {
    // Rounded up, so any time above zero runs at least one frame: 0.4 s at 0.25 s a frame makes
    // two.
    RunFrames(int(std::ceil(seconds / FrameTime)));
}

void Victim::SetFocus(bool focused) {
    if (!focused)
        Input::ReleaseAll();
    Engine->SetFocus(focused);
}

std::vector<Victim::Control> Victim::Controls() {
    std::vector<Control> controls;
    for (const Selectable* control : Scene::FindAll<Selectable>()) {
        const SceneObject& object = control->Owner();
        const Vector2 centre = RectTransform::ToScreen(object, RectTransform::Of(object)).Centre();
        // Only the centre is tested, so a control whose middle is covered is left out even if its
        // edges show.
        if (control->IsInteractable() && IsSeenAt(object, centre))
            controls.push_back({fmt::format("{}/{}", ScreenOf(object).Name, object.Name), centre});
    }
    return controls;
}

std::string Victim::Screens() {
    std::vector<std::string> screens;
    if (const SceneObject* host = Scene::FindWithTag(Tags::MainCanvas))
        for (const SceneObject* screen : host->Children())
            if (screen->IsActive())
                screens.push_back(screen->Name);
    return fmt::to_string(fmt::join(screens, " "));
}

std::string Victim::Describe() {
    std::vector<std::string> controls;
    for (const Control& control : Controls())
        controls.push_back(control.Name);
    return fmt::format("{} mode at {}x{}, time scale {}, in a run: {}, in control: {}\n  screens: {}\n  controls: {}",
                       ToString(Settings::Mode), Screen::Width(), Screen::Height(), Time::Scale, Settings::IsAction(),
                       Settings::IsGameplay(), Screens(), fmt::join(controls, " "));
}
