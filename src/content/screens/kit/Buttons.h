#pragma once

#include "content/screens/kit/Labels.h"
#include "content/screens/kit/Pictures.h"
#include "engine/ui/controls/Button.h"

#include <optional>

/// Buttons are fat pills on a darker lip, which sink when pressed and click when let go.
namespace Kit {

inline constexpr float ButtonHeight = 150;
inline constexpr float MainButtonHeight = 200; ///< For the one main action of a screen.

/// Gives a control the look, movement and sound of a button, and returns the face to put its content on.
SceneObject& Emboss(Selectable& control, Color color, float radius);

/// A button with nothing on it yet; `FaceOf` it is where its content goes.
Element<Button> BlankButton(SceneObject& parent, std::string name, Color color, Vector2 size, float radius);
SceneObject& FaceOf(SceneObject& button);

/// What a pill shows.
struct Caption {
    std::string Key;
    std::optional<Icon> Symbol;
};

Element<Button> PillButton(SceneObject& parent, std::string name, const Caption& caption, Color color = Palette::Plain,
                           float height = ButtonHeight);
Element<Button> RoundButton(SceneObject& parent, std::string name, Icon icon, Color color = Palette::Plain,
                            float size = ButtonHeight);
/// The button in the lower right corner that cuts a sequence short.
Element<Button> SkipButton(SceneObject& parent);

} // namespace Kit
