/*
 * Finds controls by name in the tree of scene objects, judges whether a pointer could reach them,
 * and feeds mouse, key and text events to the input. Tap joins these: it polls CanTap frame by
 * frame, then presses and releases at the control's centre. Events are fed first and frames run
 * after them, so the game has handled a gesture when the call returns.
 */
#include "support/Gestures.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Ui.h"
#include "engine/ui/controls/Selectable.h"

#include <gtest/gtest.h>

namespace {

// Compares the last part of the name with the object and looks for the rest among all its
// ancestors, not just the parent. "PauseMenu/BtnClose" thus fits a BtnClose at any depth under a
// PauseMenu. Without a slash, npos + 1 wraps to 0 and the whole name is compared.
bool Matches(const SceneObject& object, std::string_view name) {
    const std::size_t slash = name.rfind('/');
    if (object.Name != name.substr(slash + 1))
        return false;
    if (slash == name.npos)
        return true;
    for (const SceneObject* above = object.Parent(); above; above = above->Parent())
        if (Matches(*above, name.substr(0, slash)))
            return true;
    return false;
}

void FindLast(SceneObject& object, std::string_view name, SceneObject*& found) {
    if (!object.IsActive())
        return;
    if (Matches(object, name))
        found = &object;
    // Children come after their parent and later siblings after earlier ones, so the last match
    // overwrites the others. An inactive object hides its whole subtree from the search.
    for (SceneObject* child : object.Children())
        FindLast(*child, name, found);
}

Vector2 CentreOf(const SceneObject& object) {
    return RectTransform::ToScreen(object, RectTransform::Of(object)).Centre();
}

/// Why a player could not tap the object; empty if they could.
std::string Hindrance(const SceneObject* object) {
    if (!object)
        return "there is no such active object";
    // Each group's alpha is judged by itself; they are not multiplied.
    for (const SceneObject* above = object; above; above = above->Parent())
        if (const auto* group = above->Get<CanvasGroup>(); group && group->Alpha < 0.5f)
            return "it is faded out by " + above->Path();
    if (const auto* control = object->Get<Selectable>(); control && !control->IsInteractable())
        return "it is not interactable";
    if (!Rect{{}, Screen::Size()}.Contains(CentreOf(*object)))
        return "it is off the screen";

    const SceneObject* hit = Ui::HitTest(CentreOf(*object));
    // A hit on a descendant, such as a label on a button, counts as a hit on the object.
    for (const SceneObject* above = hit; above; above = above->Parent())
        if (above == object)
            return {};
    return hit ? "the pointer lands on " + hit->Path() : "nothing takes the pointer there";
}

} // namespace

SceneObject* Gestures::FindUi(std::string_view name) {
    SceneObject* found = nullptr;
    for (const Canvas* canvas : Canvas::All())
        if (canvas->Mode == Canvas::Space::Screen)
            FindLast(canvas->Owner(), name, found);
    return found;
}

bool Gestures::CanTap(std::string_view name) {
    Ui::LayOut();
    return Hindrance(FindUi(name)).empty();
}

void Gestures::Tap(std::string_view name, double seconds) {
    // It also waits for the control to come to rest, so that the release finds it where the press did.
    const double deadline = Time::UnscaledNow() + seconds;
    std::optional<Vector2> before;
    for (;; RunFrames()) {
        // CanTap also lays out the interface, so the centre is measured on current positions.
        const std::optional<Vector2> now = CanTap(name) ? std::optional(CentreOf(*FindUi(name))) : std::nullopt;
        const bool late = Time::UnscaledNow() >= deadline;
        // Two successive frames must find the centre less than 2 pixels apart: a control sliding 5
        // pixels a frame is not tapped until it slows. At the deadline a control that can be
        // tapped is taken even if it still moves.
        if (now && (late || (before && glm::distance(*now, *before) < 2)))
            return TapAt(*now);
        if (late)
            FAIL() << "Cannot tap " << name << ": " << Hindrance(FindUi(name));
        before = now;
    }
}

void Gestures::TapAt(Vector2 position) {
    Hold(position);
    Release();
}

void Gestures::Hold(std::optional<Vector2> position) {
    // On a screen of 540 by 960 the default is (270, 432).
    Input::FeedMouseMove(position.value_or(Screen::Size() * Vector2{0.5f, 0.45f}));
    Input::FeedMouseButton(0, true);
    RunFrames();
}

void Gestures::Release() {
    Input::FeedMouseButton(0, false);
    RunFrames();
}

void Gestures::Drag(Vector2 from, Vector2 to, int frames) {
    Hold(from);
    // Counting from 1 to `frames` makes the last move land exactly on `to`; with 10 frames the
    // steps are 0.1, 0.2 and so on up to 1.
    for (int frame = 1; frame <= frames; ++frame) {
        Input::FeedMouseMove(Lerp(from, to, float(frame) / float(frames)));
        RunFrames();
    }
    Release();
}

void Gestures::PressKey(Key key) {
    Input::FeedKey(key, true);
    Input::FeedKey(key, false);
    RunFrames(2);
}

void Gestures::Type(std::string_view text) {
    Input::FeedText(std::string(text));
    RunFrames();
}
